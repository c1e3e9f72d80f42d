// The whole "detect" command (the finder, the pair check and, when the
// finder's pair fails, the Hough finder) on the pictures that make it
// slowest, and on the shared real photos where the finder fails.
#include "app/wheel_detection.h"
#include "detect/hough_wheel_finder.h"
#include "detect/unwaited_tasks.h"
#include "detect/wheel_finder.h"
#include "tests/support/photo_fixture.h"
#include "tests/support/synthetic_car.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace korvane {
namespace {

using fixtures::SyntheticPicture;

// Vertical stripes 6 pixels wide: edges everywhere, all of them straight.
SyntheticPicture StripesPicture(int width, int height)
{
    SyntheticPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3), {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t grey = (x / 6) % 2 == 0 ? 40 : 210;
            uint8_t* pixel = &picture.pixels[(static_cast<size_t>(y) * width + x) * 3];
            pixel[0] = pixel[1] = pixel[2] = grey;
        }
    }
    return picture;
}

// Overlapping rectangles and discs of every grey and size: a busy texture
// full of curved and straight edges, from a fixed seed.
SyntheticPicture BusyPicture(int width, int height, uint32_t seed)
{
    SyntheticPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3, 128), {}};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> xs(0, width - 1), ys(0, height - 1), sizes(4, 60), greys(0, 255);
    for (int shape = 0; shape < 3000; ++shape) {
        const int cx = xs(random), cy = ys(random), size = sizes(random);
        const uint8_t grey = static_cast<uint8_t>(greys(random));
        const bool disc = shape % 2 == 0;
        for (int y = std::max(0, cy - size); y < std::min(height, cy + size); ++y) {
            for (int x = std::max(0, cx - size); x < std::min(width, cx + size); ++x) {
                if (disc && (x - cx) * (x - cx) + (y - cy) * (y - cy) > size * size)
                    continue;
                uint8_t* pixel = &picture.pixels[(static_cast<size_t>(y) * width + x) * 3];
                pixel[0] = pixel[1] = pixel[2] = grey;
            }
        }
    }
    return picture;
}

void RunDetectCommand(benchmark::State& state, const SyntheticPicture& picture)
{
    for (auto _ : state) {
        const WheelDetection found = DetectWheelPair(picture.pixels.data(), picture.width, picture.height, 0, {});
        benchmark::DoNotOptimize(found.x.data());
    }
}

void RunHoughFinder(benchmark::State& state, const SyntheticPicture& picture)
{
    for (auto _ : state) {
        std::array<int, 2> x{}, y{}, radius{};
        benchmark::DoNotOptimize(FindWheelsByHough(picture.pixels.data(), picture.width, picture.height, x, y, radius));
    }
}

void BM_DetectCommand_Noise1000x1000(benchmark::State& state)
{
    RunDetectCommand(state, fixtures::NoisePicture(1000, 1000, 7));
}
BENCHMARK(BM_DetectCommand_Noise1000x1000)->Unit(benchmark::kMillisecond);

void BM_DetectCommand_WorstCase1000x1000(benchmark::State& state)
{
    RunDetectCommand(state, fixtures::WorstCasePicture(1000, 1000, 3));
}
BENCHMARK(BM_DetectCommand_WorstCase1000x1000)->Unit(benchmark::kMillisecond);

void BM_DetectCommand_Busy1000x1000(benchmark::State& state)
{
    RunDetectCommand(state, BusyPicture(1000, 1000, 5));
}
BENCHMARK(BM_DetectCommand_Busy1000x1000)->Unit(benchmark::kMillisecond);

void BM_DetectCommand_Stripes1000x1000(benchmark::State& state)
{
    RunDetectCommand(state, StripesPicture(1000, 1000));
}
BENCHMARK(BM_DetectCommand_Stripes1000x1000)->Unit(benchmark::kMillisecond);

void BM_HoughFinder_Noise1000x1000(benchmark::State& state)
{
    RunHoughFinder(state, fixtures::NoisePicture(1000, 1000, 7));
}
BENCHMARK(BM_HoughFinder_Noise1000x1000)->Unit(benchmark::kMillisecond);

void BM_HoughFinder_Busy1000x1000(benchmark::State& state)
{
    RunHoughFinder(state, BusyPicture(1000, 1000, 5));
}
BENCHMARK(BM_HoughFinder_Busy1000x1000)->Unit(benchmark::kMillisecond);

void BM_HoughFinder_Stripes1000x1000(benchmark::State& state)
{
    RunHoughFinder(state, StripesPicture(1000, 1000));
}
BENCHMARK(BM_HoughFinder_Stripes1000x1000)->Unit(benchmark::kMillisecond);

// The shared real photos whose finder pair is missing or fails the check:
// where the Hough finder runs on its own account. One iteration runs it on
// each of them; the counters give the time per photo.
std::vector<fixtures::PhotoPixels> PhotosTheFinderFails()
{
    std::vector<fixtures::PhotoPixels> failed;
    const std::string shared = fixtures::SharedPhotoDir();
    if (shared.empty())
        return failed;
    for (const std::string& folder : {shared, shared + "/dev"}) {
        for (const fixtures::ManifestPhoto& photo : fixtures::ReadPhotoManifest(folder)) {
            fixtures::PhotoPixels picture = fixtures::LoadWorkingPicture(folder + "/" + photo.file);
            if (picture.pixels.empty())
                continue;
            const WheelDetection found =
                DetectWheelPair(picture.pixels.data(), picture.width, picture.height, 0, {});
            if (found.detectedBy != DetectedBy::finder || found.check != WheelCheck::passed)
                failed.push_back(std::move(picture));
        }
    }
    return failed;
}

double Milliseconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2.0;
}

// Each photo's median over the iterations: the mean of those and the
// slowest, so that one moment of a loaded machine does not make a photo slow.
void ReportPerPhoto(benchmark::State& state, const std::vector<std::vector<double>>& timesOfPhoto,
                    const std::string& name)
{
    double slowest = 0.0, total = 0.0;
    for (const std::vector<double>& times : timesOfPhoto) {
        const double median = Median(times);
        slowest = std::max(slowest, median);
        total += median;
    }
    state.counters["photos"] = static_cast<double>(timesOfPhoto.size());
    state.counters[name + "_mean_ms"] = total / static_cast<double>(timesOfPhoto.size());
    state.counters[name + "_slowest_ms"] = slowest;
}

void BM_HoughFinder_SharedPhotosTheFinderFails(benchmark::State& state)
{
    const std::vector<fixtures::PhotoPixels> photos = PhotosTheFinderFails();
    if (photos.empty()) {
        state.SkipWithError("no shared photos beside the source tree");
        return;
    }
    std::vector<std::vector<double>> timesOfPhoto(photos.size());
    for (auto _ : state) {
        for (size_t k = 0; k < photos.size(); ++k) {
            const fixtures::PhotoPixels& photo = photos[k];
            const auto start = std::chrono::steady_clock::now();
            std::array<int, 2> x{}, y{}, radius{};
            benchmark::DoNotOptimize(FindWheelsByHough(photo.pixels.data(), photo.width, photo.height, x, y, radius));
            timesOfPhoto[k].push_back(Milliseconds(start));
        }
        // Transforms left running by a pair found early must not weigh on
        // the next photo.
        WaitForUnwaitedThreads();
    }
    ReportPerPhoto(state, timesOfPhoto, "hough");
}
BENCHMARK(BM_HoughFinder_SharedPhotosTheFinderFails)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a person waits for on those photos: the finder, then the check and
// the Hough finder; "added" is the command's time less the finder's alone.
void BM_DetectCommand_SharedPhotosTheFinderFails(benchmark::State& state)
{
    const std::vector<fixtures::PhotoPixels> photos = PhotosTheFinderFails();
    if (photos.empty()) {
        state.SkipWithError("no shared photos beside the source tree");
        return;
    }
    std::vector<std::vector<double>> commandOfPhoto(photos.size()), addedOfPhoto(photos.size());
    for (auto _ : state) {
        for (size_t k = 0; k < photos.size(); ++k) {
            const fixtures::PhotoPixels& photo = photos[k];
            auto start = std::chrono::steady_clock::now();
            std::array<int, 2> x{}, y{}, radius{};
            int gaussianHalfWidth = 0;
            benchmark::DoNotOptimize(
                FindWheels(photo.pixels.data(), photo.width, photo.height, x, y, radius, gaussianHalfWidth, {}));
            const double finder = Milliseconds(start);
            start = std::chrono::steady_clock::now();
            const WheelDetection found = DetectWheelPair(photo.pixels.data(), photo.width, photo.height, 0, {});
            benchmark::DoNotOptimize(found.x.data());
            const double command = Milliseconds(start);
            commandOfPhoto[k].push_back(command);
            addedOfPhoto[k].push_back(command - finder);
            WaitForUnwaitedThreads();
        }
    }
    ReportPerPhoto(state, commandOfPhoto, "command");
    ReportPerPhoto(state, addedOfPhoto, "added");
}
BENCHMARK(BM_DetectCommand_SharedPhotosTheFinderFails)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvane
