#include "app/photo_install.h"

#include "picture_io/format_inside.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace korvane {
namespace {

// Only once a file is accepted: a refused one must leave the work as it was.
void ResetForNewPhoto(EditState& state)
{
    state.activeLayer = layerNone;
    SwitchLayersOff(state);
    state.stickerAdjusted = 0;
    state.circlesConfirmed = false;
    state.compareShown = 0;
}

void InstallPhoto(EditState& state, LoadedPhoto&& photo)
{
    ResetForNewPhoto(state);
    state.sourcePixels = std::move(photo.pixels);
    // Until the first render the composite is the photo, so a sepia or a save
    // before any layer shows the photo rather than an empty picture.
    // New buffers, so that none keeps the room of a larger earlier photo.
    state.compositePixels = std::vector<uint8_t>(state.sourcePixels);
    // Detection makes it again; until then there are no marks to show.
    state.markedPixels = std::vector<uint8_t>();
    state.imageWidth = photo.width;
    state.imageHeight = photo.height;
    state.buffersAllocated = 1;
    state.uiState = uiPhotoShown;
}

// Rounded up, so that a file just over the limit does not read as at it;
// one that can no longer be measured was over the limit all the same.
int64_t FileMegabytes(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    const int64_t size = error ? maxPhotoFileBytes + 1 : static_cast<int64_t>(bytes);
    constexpr int64_t megabyte = int64_t{1} << 20;
    return (std::max(size, maxPhotoFileBytes + 1) + megabyte - 1) / megabyte;
}

}  // namespace

PhotoRefusal LoadPhotoFile(EditState& state, const std::string& path)
{
    LoadedPhoto photo = LoadPhotoFile(path);
    const PhotoRefusal refusal = photo.refusal;
    if (refusal == PhotoRefusal::none)
        InstallPhoto(state, std::move(photo));
    return refusal;
}

Notice RefusalNotice(PhotoRefusal refusal, int languageCode, const std::string& path)
{
    switch (refusal) {
    case PhotoRefusal::unsupportedFormat:
        // Refused by its name alone; a photo inside only wants another name.
        if (const std::optional<FormatInside> inside = FormatInsideFile(path); inside && inside->format)
            return MakeNotice(NoticeKind::openNamedAsAnotherFormat, languageCode, inside->name);
        return MakeNotice(NoticeKind::openUnsupportedFormat, languageCode);
    case PhotoRefusal::namedAsAnotherFormat:
    case PhotoRefusal::unsupportedFormatInside:
        // Read again for its name; a file gone since is unreadable after all.
        if (const std::optional<FormatInside> inside = FormatInsideFile(path))
            return MakeNotice(refusal == PhotoRefusal::namedAsAnotherFormat ? NoticeKind::openNamedAsAnotherFormat
                                                                             : NoticeKind::openUnsupportedFormatInside,
                              languageCode, inside->name);
        break;
    case PhotoRefusal::notTwentyFourBits: return MakeNotice(NoticeKind::openNotTwentyFourBits, languageCode);
    case PhotoRefusal::notAllowed: return MakeNotice(NoticeKind::openNotAllowed, languageCode);
    case PhotoRefusal::tooSmall: return MakeNotice(NoticeKind::openTooSmall, languageCode);
    case PhotoRefusal::fitsTooSmall: return MakeNotice(NoticeKind::openFitsTooSmall, languageCode);
    case PhotoRefusal::tooLarge:
        return MakeNotice(NoticeKind::openTooLarge, languageCode, std::to_string(maxPhotoPixels / 1'000'000));
    case PhotoRefusal::tooLargeSequentialJpeg:
        return MakeNotice(NoticeKind::openTooLarge, languageCode, std::to_string(maxSequentialJpegPixels / 1'000'000));
    case PhotoRefusal::fileTooLarge:
        return MakeNotice(NoticeKind::openFileTooLarge, languageCode, std::to_string(FileMegabytes(path)));
    case PhotoRefusal::none:
    case PhotoRefusal::unreadable: break;
    }
    return MakeNotice(NoticeKind::openUnreadable, languageCode);
}

}  // namespace korvane
