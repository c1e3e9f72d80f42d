// Bringing a photo's colours to sRGB: a 12-megapixel picture (a phone's
// HEIC, decoded whole) from Display P3, and the test alone that finds a
// photo's sRGB profile to be sRGB, which every such photo pays.
#include "picture_io/photo_colours.h"
#include "tests/picture_io/colour_profiles.h"

#include <benchmark/benchmark.h>

namespace korvane {
namespace {

void ConvertDisplayP3(benchmark::State& state)
{
    const samples::Bytes original = samples::PatternPixels(4032, 3024);
    const PhotoColours colours{samples::DisplayP3Profile(), false};
    samples::Bytes pixels;
    for (auto _ : state) {
        state.PauseTiming();
        pixels = original;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ConvertToSrgb(pixels, colours));
    }
}
BENCHMARK(ConvertDisplayP3)->Unit(benchmark::kMillisecond)->UseRealTime();

void FindSrgbProfileIsSrgb(benchmark::State& state)
{
    samples::Bytes pixels = samples::PatternPixels(1000, 750);
    const PhotoColours colours{samples::RgbProfile(samples::srgbPrimaries, samples::Curve::srgbTable1024, 2.1), false};
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertToSrgb(pixels, colours));
}
BENCHMARK(FindSrgbProfileIsSrgb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
