// The one record of the work in progress. Every subsystem reads and writes
// its fields directly; it has no behaviour of its own. The product holds
// exactly one; logic receives it by reference so tests start from a fresh one.
#pragma once

#include "core/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace korvane {

// What is known of a decoded overlay bitmap after the last render.
struct BitmapDescription {
    int type = 0;
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    int planes = 0;
    int bitsPerPixel = 0;
    bool operator==(const BitmapDescription&) const = default;
};

// Values of `uiState`. The numbers are what the pages and the state event
// speak, so they stay as they are.
enum UiState : int {
    uiNoPhoto = 0,          // nothing open yet
    uiPhotoShown = 1,       // a photo open, nothing else done
    uiDetectionFailed = 2,  // detection ran (briefly, or for good when it found nothing)
    uiAdjustingWheels = 3,  // the wheel marks are shown and can be moved
    uiComposite = 5,        // the picture with its layers
    uiWheelsConfirmed = 7,  // the rim size was answered; the menu is shown
    uiComparing = 9,        // the photo before the changes is shown
    uiSepia = 11,           // the composite in sepia
    uiAfterReset = 12,      // every change was undone by "reset"
};

// Codes of `activeLayer`.
enum LayerCode : int {
    layerNone = 0,
    layerLowering = 8,
    layerAfterReset = 12,
    layerSticker = 14,
    layerFlap = 15,
    layerRims = 16,
    layerAntenna = 17,
};

// Codes of `languageCode`.
enum LanguageCode : int {
    languageNone = 0,
    languageFrench = 18,
    languageEnglish = 19,
};

// Codes of `stickerColour`.
enum StickerColour : int {
    colourBlack = 20,
    colourWhite = 21,
    colourBlue = 22,
    colourRed = 23,
    colourGreen = 24,
    colourYellow = 25,
    colourCyan = 26,
    colourMagenta = 27,
};

// Which finder placed the current wheel circles, or the person by hand.
enum class DetectedBy { none, finder, houghFinder, hand };

// Whether the current circles passed the check that they look like the two
// wheels of a side view; none until a detection has placed circles.
enum class WheelCheck { none, passed, failed };

struct EditState {
    // Picture buffers: 24-bit blue-green-red, bottom row first, rows of
    // exactly imageWidth * 3 bytes. An empty buffer is "none".
    std::vector<uint8_t> sourcePixels;
    std::vector<uint8_t> markedPixels;
    std::vector<uint8_t> compositePixels;
    int imageWidth = 0;
    int imageHeight = 0;
    int buffersAllocated = 0;

    // Screen and page state.
    int uiState = uiNoPhoto;
    int languageCode = languageNone;
    int activeLayer = layerNone;
    int compareShown = 0;
    int stateBeforeCompare = 0;
    int loweringApplied = 0;
    int canvasLeft = 0;
    int canvasTop = 0;

    // Current wheel circles, index 0 the left wheel; they exist only from the
    // first detection run on (wheelCirclesExist).
    bool wheelCirclesExist = false;
    std::array<int, 2> wheelX{};
    std::array<int, 2> wheelY{};
    std::array<int, 2> wheelRadius{};
    DetectedBy detectedBy = DetectedBy::none;
    WheelCheck wheelCheck = WheelCheck::none;

    // Circles confirmed with the rim size.
    std::array<uint32_t, 2> savedWheelX{};
    std::array<int, 2> savedWheelY{};
    std::array<uint32_t, 2> savedWheelRadius{};
    int rimSizeIndex = 0;
    int rimSizeInches = 0;
    // The rim-size question was answered since the circles were last placed
    // on this photo.
    bool circlesConfirmed = false;

    // Rims and brake discs. The bitmaps are held by their resource numbers
    // (0 = none loaded); the pictures themselves are built in.
    int rimsOn = 0;
    double brakeDiscDiameter = 294.0;
    int brakeBitmapA = 0;
    int brakeBitmapB = 0;
    int caliperSwapped = 0;

    // Body lowering.
    int loweringOn = 0;
    int loweringLevel = 0;

    // Overlays: position is the bottom-left corner of the drawn box.
    int stickerOn = 0;
    int stickerAdjusted = 0;
    int stickerMirrored = 0;
    Point stickerPos;
    OverlaySize stickerSize;
    BitmapDescription stickerBitmap;
    int stickerColour = 0;

    int flapOn = 0;
    int flapAdjusted = 0;
    int flapMirrored = 0;
    Point flapPos;
    OverlaySize flapSize;
    BitmapDescription flapBitmap;

    int antennaOn = 0;
    int antennaAdjusted = 0;
    int antennaMirrored = 0;
    Point antennaPos;
    OverlaySize antennaSize;
    BitmapDescription antennaBitmap;

    // Detection.
    int gaussianHalfWidth = 0;

    bool operator==(const EditState&) const = default;
};

// The fields one overlay layer owns, so that families of commands and the
// renderer can treat the three layers alike.
struct OverlayFields {
    int& on;
    int& adjusted;
    int& mirrored;
    Point& pos;
    OverlaySize& size;
    BitmapDescription& bitmap;
};

inline OverlayFields StickerFields(EditState& s)
{
    return {s.stickerOn, s.stickerAdjusted, s.stickerMirrored, s.stickerPos, s.stickerSize, s.stickerBitmap};
}

inline OverlayFields FlapFields(EditState& s)
{
    return {s.flapOn, s.flapAdjusted, s.flapMirrored, s.flapPos, s.flapSize, s.flapBitmap};
}

inline OverlayFields AntennaFields(EditState& s)
{
    return {s.antennaOn, s.antennaAdjusted, s.antennaMirrored, s.antennaPos, s.antennaSize, s.antennaBitmap};
}

inline bool HasPhoto(const EditState& s)
{
    return !s.sourcePixels.empty();
}

inline bool AnyLayerOn(const EditState& s)
{
    return s.rimsOn || s.loweringOn || s.stickerOn || s.flapOn || s.antennaOn;
}

// Every layer off, as a reset or a new photo leaves them.
inline void SwitchLayersOff(EditState& s)
{
    s.stickerOn = 0;
    s.flapOn = 0;
    s.antennaOn = 0;
    s.loweringOn = 0;
    s.rimsOn = 0;
    s.stickerMirrored = 0;
}

}  // namespace korvane
