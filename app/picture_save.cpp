/*
 * Turns the reason the picture writer gave for a failed save into the notice shown, with the
 * file's name in it.
 */
#include "app/picture_save.h"

namespace korvane {

Notice SaveFailureNotice(const WriteResult& result, const std::string& name, int languageCode)
{
    switch (result.reason) {
    case WriteReason::diskFull: return MakeNotice(NoticeKind::saveDiskFull, languageCode, name);
    case WriteReason::noFolder: return MakeNotice(NoticeKind::saveNoFolder, languageCode, name);
    case WriteReason::notAllowed: return MakeNotice(NoticeKind::saveNotAllowed, languageCode, name);
    case WriteReason::isFolder: return MakeNotice(NoticeKind::saveIsFolder, languageCode, name);
    case WriteReason::readOnlyFile: return MakeNotice(NoticeKind::saveReadOnlyFile, languageCode, name);
    case WriteReason::nameTooLong: return MakeNotice(NoticeKind::saveNameTooLong, languageCode, name);
    // With no default label, a compiler that warns about unhandled enumerators can point out a
    // newly added reason here.
    case WriteReason::none:
    case WriteReason::other: break;
    }
    return MakeNotice(NoticeKind::saveFailed, languageCode, name);
}

}  // namespace korvane
