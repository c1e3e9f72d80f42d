// Any bytes as the catalogue file of the layer KORVANE_LAYER names (rim,
// sticker, flap or antenna), drawn by a full render of a small photo with
// confirmed wheel circles: the decoder call, the size checks, the
// conversion to 32 bits, the sticker's recolouring, the resampling to the
// drawn size and the composing. Besides not crashing, the render must leave
// a composite of the photo's size and, for an overlay, a height that
// follows the width.
#include "app/private_folder.h"
#include "compose/render.h"
#include "resources/builtin.h"
#include "tests/support/catalogue_files.h"

#include <cstdlib>
#include <fstream>

namespace {

using namespace korvane;

constexpr int photoWidth = 160;
constexpr int photoHeight = 100;

// A photo with every pixel different from its neighbours, two wheels of
// radius 18 confirmed at 17 inches, black calipers, every layer off.
EditState SmallPhotoWithWheels()
{
    EditState state;
    state.imageWidth = photoWidth;
    state.imageHeight = photoHeight;
    state.sourcePixels.resize(size_t{photoWidth} * photoHeight * 3);
    for (size_t i = 0; i < state.sourcePixels.size(); ++i)
        state.sourcePixels[i] = static_cast<uint8_t>(i * 7 + i / 480);
    state.compositePixels = state.sourcePixels;
    state.uiState = uiWheelsConfirmed;
    state.wheelCirclesExist = true;
    state.wheelX = {40, 120};
    state.wheelY = {30, 30};
    state.wheelRadius = {18, 18};
    state.savedWheelX = {40, 120};
    state.savedWheelY = {30, 30};
    state.savedWheelRadius = {18, 18};
    state.rimSizeIndex = 4;
    state.rimSizeInches = 17;
    state.brakeBitmapA = brakeBlackFirst;
    state.brakeBitmapB = brakeBlackSecond;
    return state;
}

const std::string layer = KORVANE_LAYER;

const std::string& LayerFile(const CatalogueFiles& files)
{
    if (layer == "rim")
        return files.rim;
    if (layer == "sticker")
        return files.sticker;
    return layer == "flap" ? files.flap : files.antenna;
}

// Switches the layer under test on; the input's size picks the sticker
// colour and the mirroring, so both white mode and mirrored composing are
// reached without taking bytes away from the file.
void SwitchLayerOn(EditState& state, size_t size)
{
    const int mirrored = static_cast<int>(size / 8 % 2);
    if (layer == "rim") {
        state.rimsOn = 1;
        state.caliperSwapped = mirrored;
    } else if (layer == "sticker") {
        state.stickerOn = 1;
        state.stickerColour = colourBlack + static_cast<int>(size % 8);
        state.stickerMirrored = mirrored;
        state.stickerPos = {70, 40};
    } else if (layer == "flap") {
        state.flapOn = 1;
        state.flapMirrored = mirrored;
        state.flapPos = {22, 57};
    } else {
        state.antennaOn = 1;
        state.antennaMirrored = mirrored;
        state.antennaPos = {80, 102};
    }
}

bool HeightFollowsWidth(const OverlaySize& size, const BitmapDescription& bitmap)
{
    if (bitmap.width == 0)
        return true;
    return size.height ==
           static_cast<uint32_t>(bitmap.height) * size.width / static_cast<uint32_t>(bitmap.width);
}

const PrivateFolder& Folder()
{
    static const PrivateFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CatalogueFiles files = test::CatalogueFilesIn(Folder());
    {
        std::ofstream out(LayerFile(files), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            std::abort();
    }

    EditState state = SmallPhotoWithWheels();
    SwitchLayerOn(state, size);
    const std::shared_ptr<const Bitmap32> artwork = DecodeArtworkFile(LayerFile(files));
    RenderLayers(state, {artwork, artwork, artwork, artwork});

    const bool wellFormed = state.compositePixels.size() == state.sourcePixels.size() &&
                            HeightFollowsWidth(state.stickerSize, state.stickerBitmap) &&
                            HeightFollowsWidth(state.flapSize, state.flapBitmap) &&
                            HeightFollowsWidth(state.antennaSize, state.antennaBitmap);
    if (!wellFormed)
        std::abort();
    return 0;
}
