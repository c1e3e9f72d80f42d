// Render times at the working size, the cost of one command: the catalogue
// pictures are decoded once, when they arrive, as in the product.
#include "compose/render.h"
#include "picture_io/bitmap_file.h"
#include "picture_io/overlay_image.h"
#include "resources/builtin.h"
#include "tests/support/sample_catalogue.h"
#include "tests/support/synthetic_car.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>

namespace korvane {
namespace {

struct RenderScene {
    EditState state;
    CatalogueFiles files;
    CatalogueArtwork artwork;
};

RenderScene CarAt1000By667(bool everyLayer)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korvane_compose_bench";
    std::filesystem::create_directories(folder);
    RenderScene scene;
    scene.files = fixtures::WriteSampleCatalogue(folder.string());
    scene.artwork = {DecodeArtworkFile(scene.files.rim), DecodeArtworkFile(scene.files.sticker),
                     DecodeArtworkFile(scene.files.flap), DecodeArtworkFile(scene.files.antenna)};
    fixtures::SyntheticCarOptions options;
    options.height = 667;
    const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar(options);
    EditState& state = scene.state;
    state.imageWidth = car.width;
    state.imageHeight = car.height;
    state.sourcePixels = car.pixels;
    state.compositePixels = car.pixels;
    state.wheelCirclesExist = true;
    for (int i = 0; i < 2; ++i) {
        state.wheelX[i] = state.savedWheelX[i] = car.wheels[i].x;
        state.wheelY[i] = state.savedWheelY[i] = car.wheels[i].y;
        state.wheelRadius[i] = state.savedWheelRadius[i] = car.wheels[i].rimRadius;
    }
    state.rimSizeIndex = 4;
    state.brakeBitmapA = brakeRedFirst;
    state.brakeBitmapB = brakeRedSecond;
    state.stickerColour = colourRed;
    state.stickerPos = {300, 260};
    state.flapPos = {760, 330};
    state.antennaPos = {420, 450};
    state.loweringLevel = 4;
    if (everyLayer)
        state.rimsOn = state.stickerOn = state.flapOn = state.antennaOn = state.loweringOn = 1;
    return scene;
}

// What every render costs at least: the photo copied once.
void CopyThePicture(benchmark::State& bench)
{
    RenderScene scene = CarAt1000By667(false);
    for (auto _ : bench) {
        scene.state.compositePixels = scene.state.sourcePixels;
        benchmark::DoNotOptimize(scene.state.compositePixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyThePicture)->Unit(benchmark::kMillisecond);

// The same copy into a buffer made for it, page faults and all.
void CopyThePictureIntoANewBuffer(benchmark::State& bench)
{
    const RenderScene scene = CarAt1000By667(false);
    for (auto _ : bench) {
        std::vector<uint8_t> copy = scene.state.sourcePixels;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyThePictureIntoANewBuffer)->Unit(benchmark::kMillisecond);

void RenderNoLayer(benchmark::State& bench)
{
    RenderScene scene = CarAt1000By667(false);
    for (auto _ : bench) {
        RenderLayers(scene.state, scene.artwork);
        benchmark::DoNotOptimize(scene.state.compositePixels.data());
    }
}
BENCHMARK(RenderNoLayer)->Unit(benchmark::kMillisecond);

// As after a command that leaves the layers' pictures and sizes alone (a
// move, a colour of the calipers, a drag): the stretched artwork is kept.
void RenderEveryLayer(benchmark::State& bench)
{
    RenderScene scene = CarAt1000By667(true);
    KeptFromLastRender kept;
    for (auto _ : bench) {
        RenderLayers(scene.state, scene.artwork, kept);
        benchmark::DoNotOptimize(scene.state.compositePixels.data());
    }
}
BENCHMARK(RenderEveryLayer)->Unit(benchmark::kMillisecond);

// As after a command that resizes: every image is stretched again.
void RenderEveryLayerStretchedAnew(benchmark::State& bench)
{
    RenderScene scene = CarAt1000By667(true);
    for (auto _ : bench) {
        RenderLayers(scene.state, scene.artwork);
        benchmark::DoNotOptimize(scene.state.compositePixels.data());
    }
}
BENCHMARK(RenderEveryLayerStretchedAnew)->Unit(benchmark::kMillisecond);

// Both circles as far outside as an int reaches, with the largest radius:
// every ray of the lowering and the marks is walked only inside the picture.
void RenderEveryLayerFarCircles(benchmark::State& bench)
{
    RenderScene scene = CarAt1000By667(true);
    EditState& state = scene.state;
    state.wheelX = {INT_MIN, INT_MAX};
    state.wheelY = {INT_MIN, INT_MAX};
    state.wheelRadius = {INT_MAX, INT_MAX};
    state.savedWheelX = {2147483648u, 2147483647u};
    state.savedWheelY = {INT_MIN, INT_MAX};
    state.savedWheelRadius = {2147483648u, 2147483647u};
    for (auto _ : bench) {
        RenderLayers(state, scene.artwork);
        benchmark::DoNotOptimize(state.compositePixels.data());
    }
}
BENCHMARK(RenderEveryLayerFarCircles)->Unit(benchmark::kMillisecond);

void ResampleRimToTwoBySixty(benchmark::State& bench)
{
    const RenderScene scene = CarAt1000By667(false);
    const std::optional<Bitmap32> rim = DecodeBitmapFile(scene.files.rim);
    for (auto _ : bench) {
        std::optional<OverlayImage> image = ResampleToOverlay(*rim, 2, 60);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(ResampleRimToTwoBySixty)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
