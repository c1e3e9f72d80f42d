// Any bytes, loaded as a photo of the format KORVANE_PHOTO_NAME names: the
// decoder call, the header checks, the completeness check, the padding
// removal, the fit and the resampling. Besides not crashing, the result
// must be a well-formed working picture or a clean refusal.
#include "picture_io/photo_loader.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvane;
    const LoadedPhoto photo = LoadPhotoMemory(KORVANE_PHOTO_NAME, data, size);
    const bool wellFormed =
        photo.refusal == PhotoRefusal::none
            ? photo.width >= 1 && photo.height >= 1 && std::max(photo.width, photo.height) <= maxWorkingSide &&
                  photo.pixels.size() == static_cast<size_t>(photo.width) * photo.height * 3
            : photo.pixels.empty() && photo.width == 0 && photo.height == 0;
    if (!wellFormed)
        std::abort();
    return 0;
}
