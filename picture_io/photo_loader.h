// Turning a photo file into the working picture of a new piece of work.
#pragma once

#include "app/edit_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane {

enum class PhotoRefusal {
    none,               // installed
    unsupportedFormat,  // the file name names no BMP, JPEG or PPM
    unreadable,         // missing, a folder, or not decodable
    notTwentyFourBits,  // decoded, but not 24 bits per pixel
    tooSmall,           // under 500 x 200
    tooLarge,           // more pixels than we agree to hold
};

// Resets the layer flags of a load attempt, decodes, checks, fits the picture
// to at most 1000 pixels on its longer side and installs the buffers.
// A refused file leaves the previous photo's buffers and size in place.
// Does not refresh the screen and sets uiState to 1 only on success.
PhotoRefusal LoadPhotoFile(EditState& state, const std::string& path);

// The same from bytes already in memory, with the format named by `fileName`.
PhotoRefusal LoadPhotoMemory(EditState& state, const std::string& fileName, const uint8_t* data, size_t size);

// French text for the "Ouverture impossible" notice.
std::string RefusalText(PhotoRefusal refusal);

}  // namespace korvane
