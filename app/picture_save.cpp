#include "app/picture_save.h"

#include <cstdio>

namespace korvane {

Notice SaveFailureNotice(const WriteResult& result, const std::string& name, int languageCode)
{
    switch (result.reason) {
    case WriteReason::diskFull: return MakeNotice(NoticeKind::saveDiskFull, languageCode, name);
    case WriteReason::noFolder: return MakeNotice(NoticeKind::saveNoFolder, languageCode, name);
    case WriteReason::notAllowed: return MakeNotice(NoticeKind::saveNotAllowed, languageCode, name);
    case WriteReason::isFolder: return MakeNotice(NoticeKind::saveIsFolder, languageCode, name);
    case WriteReason::none:
    case WriteReason::other: break;
    }
    return MakeNotice(NoticeKind::saveFailed, languageCode, name);
}

void PrintSaveFailure(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::none: return;
    case WriteFailure::cannotCreate:
    case WriteFailure::cannotRename: std::fputs("sauvegarde impossible\n", stdout); return;
    case WriteFailure::cannotWrite: std::fputs("ecriture impossible\n", stdout); return;
    case WriteFailure::cannotClose: std::fputs("fermeture impossible\n", stdout); return;
    }
}

}  // namespace korvane
