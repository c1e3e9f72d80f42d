// A catalogue file a few dozen bytes long can claim a picture of any size.
// Decoded as it claims, a 30000 x 30000 header alone makes the decoder
// allocate and clear gigabytes; it must be refused from the header, and the
// render then skips the layer and leaves every field of it as it was.
#include "compose/render.h"
#include "resources/builtin.h"
#include "tests/compose/compose_fixture.h"
#include "tests/picture_io/sample_photos.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace korvane::test {
namespace {

enum class Layer { rim, sticker, flap, antenna };

struct Oversized {
    Layer layer;
    int width;
    int height;
};

std::string NameOf(const testing::TestParamInfo<Oversized>& info)
{
    const char* layers[] = {"rim", "sticker", "flap", "antenna"};
    return std::string(layers[static_cast<int>(info.param.layer)]) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

// Peak resident memory of this process so far. Each test runs in a process
// of its own, so the growth during a test is that test's.
size_t PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<size_t>(usage.ru_maxrss) * 1024;
}

// A decoded picture of the claimed sizes would take well over a gigabyte;
// the photo, the brake discs and the decoder's bookkeeping take a few
// megabytes (more under the sanitizers' shadow memory).
constexpr size_t allowedGrowth = size_t{64} << 20;

EditState PhotoWithWheels()
{
    EditState state = PhotoState(160, 100, Pattern);
    ConfirmWheels(state, 40, 120, 30, 18);
    state.stickerPos = {60, 40};
    state.flapPos = {20, 50};
    state.antennaPos = {80, 90};
    return state;
}

void SwitchOn(EditState& state, Layer layer)
{
    switch (layer) {
    case Layer::rim: state.rimsOn = 1; break;
    case Layer::sticker: state.stickerOn = 1; break;
    case Layer::flap: state.flapOn = 1; break;
    case Layer::antenna: state.antennaOn = 1; break;
    }
}

class OversizedCatalogueFile : public testing::TestWithParam<Oversized> {};

TEST_P(OversizedCatalogueFile, IsRefusedFromItsHeaderAndTheLayerSkipped)
{
    const Oversized c = GetParam();
    const std::string folder = TestFolder();
    const std::string file = folder + "/claiming.bmp";
    ASSERT_TRUE(WriteFileBytes(file, samples::BmpHeaderClaiming(c.width, c.height)));

    EditState without = PhotoWithWheels();
    RenderLayers(without, {});

    EditState with = PhotoWithWheels();
    SwitchOn(with, c.layer);
    const size_t peakBefore = PeakResidentBytes();
    CatalogueArtwork artwork;
    artwork.rim = artwork.sticker = artwork.flap = artwork.antenna = DecodeArtworkFile(file);
    EXPECT_EQ(artwork.rim, nullptr);
    RenderLayers(with, artwork);
    const size_t growth = PeakResidentBytes() - peakBefore;

    EXPECT_LT(growth, allowedGrowth);
    EXPECT_EQ(with.compositePixels, without.compositePixels);
    for (const BitmapDescription* bitmap : {&with.stickerBitmap, &with.flapBitmap, &with.antennaBitmap})
        EXPECT_EQ(bitmap->width, 0);
    for (const OverlaySize* size : {&with.stickerSize, &with.flapSize, &with.antennaSize})
        EXPECT_EQ(size->width, 0u);
}

// Too wide, too tall, and square with too many pixels in all.
INSTANTIATE_TEST_SUITE_P(Claims, OversizedCatalogueFile,
                         testing::Values(Oversized{Layer::rim, 30000, 30000}, Oversized{Layer::sticker, 30000, 30000},
                                         Oversized{Layer::flap, 30000, 30000},
                                         Oversized{Layer::antenna, 30000, 30000},
                                         Oversized{Layer::rim, 100000, 16}, Oversized{Layer::sticker, 16, 100000},
                                         Oversized{Layer::rim, 9000, 9000}),
                         NameOf);

}  // namespace
}  // namespace korvane::test
