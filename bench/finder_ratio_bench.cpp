// The finder against its literal twin (the plain version the tests hold it
// to), in the same run, so that the ratio holds whatever the machine's load:
// the worst case and the shared photos, on one thread and on eight.
#include "detect/wheel_finder.h"
#include "tests/detect/literal_finder.h"
#include "tests/support/photo_fixture.h"
#include "tests/support/synthetic_car.h"
#include "tests/support/thread_limit.h"

#include <benchmark/benchmark.h>

#include <string>

namespace korvane {
namespace {

struct FinderPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// "worst": noise and three small discs at 1000 x 1000, all eleven passes;
// "small": the same at 500 x 200, where threads must not cost more than they
// bring; otherwise a shared photo's file name.
FinderPicture PictureNamed(const std::string& name)
{
    if (name == "worst" || name == "small") {
        fixtures::SyntheticPicture worst =
            name == "worst" ? fixtures::WorstCasePicture(1000, 1000, 3) : fixtures::WorstCasePicture(500, 200, 3);
        return {worst.width, worst.height, std::move(worst.pixels)};
    }
    const std::string folder = fixtures::SharedPhotoDir();
    if (folder.empty())
        return {};
    fixtures::PhotoPixels photo = fixtures::LoadWorkingPicture(folder + "/" + name);
    return {photo.width, photo.height, std::move(photo.pixels)};
}

void BM_Finder(benchmark::State& state, const std::string& name, int threads)
{
    const FinderPicture picture = PictureNamed(name);
    if (picture.pixels.empty()) {
        state.SkipWithError("no such picture beside the source tree");
        return;
    }
    const test::ThreadLimit limit(threads);
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FindWheels(picture.pixels.data(), picture.width, picture.height, x, y, radius, halfWidth, noProgress));
}

void BM_LiteralFinder(benchmark::State& state, const std::string& name)
{
    const FinderPicture picture = PictureNamed(name);
    if (picture.pixels.empty()) {
        state.SkipWithError("no such picture beside the source tree");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(literal::FindWheels(picture.pixels.data(), picture.width, picture.height));
}

void RegisterRatioCases()
{
    for (const char* name : {"worst", "small", "car05.jpg", "car14.jpg", "car15.jpg"}) {
        const std::string label = name;
        benchmark::RegisterBenchmark(("Ratio/" + label + "/literal").c_str(), BM_LiteralFinder, label)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
        for (const int threads : {1, 8})
            benchmark::RegisterBenchmark(("Ratio/" + label + "/threads:" + std::to_string(threads)).c_str(),
                                         BM_Finder, label, threads)
                ->Unit(benchmark::kMillisecond);
    }
}

const int registered = (RegisterRatioCases(), 0);

}  // namespace
}  // namespace korvane
