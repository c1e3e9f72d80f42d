// Timings of wheel detection on pictures of the working size. The window
// waits for FindWheels, so its worst case is what matters.
#include "detect/edge_detector.h"
#include "detect/wheel_finder.h"
#include "detect/wheel_stages.h"
#include "tests/support/synthetic_car.h"
#include "tests/support/thread_limit.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace korvane {
namespace {

using fixtures::SyntheticPicture;

// The steps are timed on one core: the figures compare with the work done.
class OneCore : public test::ThreadLimit {
public:
    OneCore() : ThreadLimit(1) {}
};

SyntheticPicture Car(int width, int height)
{
    fixtures::SyntheticCarOptions options;
    options.width = width;
    options.height = height;
    options.noise = 6;
    options.blurPasses = 1;
    return fixtures::MakeSyntheticCar(options);
}

void BM_DetectEdges(benchmark::State& state)
{
    const OneCore oneCore;
    const float sigma = static_cast<float>(state.range(0)) / 2.0f;
    const SyntheticPicture car = Car(1000, 667);
    const std::vector<uint8_t> grey = GreyPicture(car.pixels.data(), car.width, car.height);
    std::vector<uint8_t> magnitude(grey.size());
    int halfWidth = 0;
    for (auto _ : state) {
        DetectEdges(sigma, grey.data(), magnitude.data(), car.width, car.height, halfWidth, noProgress);
        benchmark::DoNotOptimize(magnitude.data());
    }
}
BENCHMARK(BM_DetectEdges)->Arg(2)->Arg(8)->ArgName("twice_sigma")->Unit(benchmark::kMillisecond);

void BM_HysteresisThreshold(benchmark::State& state)
{
    const OneCore oneCore;
    const SyntheticPicture car = Car(1000, 667);
    const std::vector<uint8_t> grey = GreyPicture(car.pixels.data(), car.width, car.height);
    std::vector<uint8_t> magnitude(grey.size());
    std::vector<uint8_t> edges(grey.size());
    int halfWidth = 0;
    DetectEdges(1.0f, grey.data(), magnitude.data(), car.width, car.height, halfWidth, noProgress);
    for (auto _ : state) {
        HysteresisThreshold(3, 5, edges.data(), magnitude.data(), car.width, car.height, halfWidth, noProgress);
        benchmark::DoNotOptimize(edges.data());
    }
}
BENCHMARK(BM_HysteresisThreshold)->Unit(benchmark::kMillisecond);

// One pass of stage 1 at sigma 1 from scratch: edges, votes (with every
// vote line worked out anew), sharpening and clusters.
void BM_CandidatePass(benchmark::State& state)
{
    const OneCore oneCore;
    const SyntheticPicture car = Car(1000, 667);
    const int w = car.width;
    const int h = car.height;
    const std::vector<uint8_t> grey = GreyPicture(car.pixels.data(), w, h);
    const GradientPlanes planes = ComputeGradientPlanes(grey.data(), w, h);
    std::vector<uint8_t> edges(grey.size()), magnitude(grey.size()), votes(grey.size()), peaks(grey.size());
    int halfWidth = 0;
    for (auto _ : state) {
        VoteCaster caster(planes, w, h);
        EdgePass(1.0f, grey.data(), edges.data(), magnitude.data(), w, h, halfWidth, noProgress);
        benchmark::DoNotOptimize(CentreCandidates(edges.data(), caster, votes.data(), peaks.data(), w, h));
    }
}
BENCHMARK(BM_CandidatePass)->Unit(benchmark::kMillisecond);

void RunFinder(benchmark::State& state, const SyntheticPicture& picture)
{
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWheels(picture.pixels.data(), picture.width, picture.height, x, y, radius,
                                            halfWidth, noProgress));
}

void BM_FindWheels_Car1000x667(benchmark::State& state)
{
    RunFinder(state, Car(1000, 667));
}
BENCHMARK(BM_FindWheels_Car1000x667)->Unit(benchmark::kMillisecond);

void BM_FindWheels_Car1000x1000(benchmark::State& state)
{
    RunFinder(state, Car(1000, 1000));
}
BENCHMARK(BM_FindWheels_Car1000x1000)->Unit(benchmark::kMillisecond);

// Noise: hundreds of thousands of edge pixels vote in the first pass and no
// pass yields one or two candidates, so all seven candidate passes run.
void BM_FindWheels_Noise1000x1000(benchmark::State& state)
{
    RunFinder(state, fixtures::NoisePicture(1000, 1000, 3));
}
BENCHMARK(BM_FindWheels_Noise1000x1000)->Unit(benchmark::kMillisecond);

// Noise and three small discs: all seven candidate passes and all four
// radius passes run.
void BM_FindWheels_WorstCase1000x1000(benchmark::State& state)
{
    RunFinder(state, fixtures::WorstCasePicture(1000, 1000, 3));
}
BENCHMARK(BM_FindWheels_WorstCase1000x1000)->Unit(benchmark::kMillisecond);

// The same on one core.
void BM_FindWheels_WorstCase1000x1000_OneCore(benchmark::State& state)
{
    const OneCore oneCore;
    RunFinder(state, fixtures::WorstCasePicture(1000, 1000, 3));
}
BENCHMARK(BM_FindWheels_WorstCase1000x1000_OneCore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
