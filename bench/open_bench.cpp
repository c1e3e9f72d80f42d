// Opening a phone or camera photo: JPEGs of 1, 12, 24 and 48 million pixels
// made here from a shared photo (with an EXIF segment, as cameras write
// them), loaded as the product loads them, against
// the full decode and box fit that large photos went through before.
// Each case also reports the peak resident memory of the load above what
// the process held before it (peak_MB).
#include "picture_io/photo_loader.h"
#include "picture_io/resample.h"
#include "tests/picture_io/sample_photos.h"
#include "tests/support/photo_fixture.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <malloc.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// A JPEG of about `megapixels` million pixels in the shared photo's
// proportions (the photo stretched), quality 90 with the usual 4:2:0
// colour planes of a camera; made once per size. Empty without the photos.
const std::string& LargeJpeg(int megapixels)
{
    static std::map<int, std::string> made;
    if (const auto found = made.find(megapixels); found != made.end())
        return found->second;
    std::string& path = made[megapixels];
    const std::string folder = fixtures::SharedPhotoDir();
    if (folder.empty())
        return path;
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, (folder + "/car05.jpg").c_str(), 0);
    if (photo == nullptr)
        return path;
    const double aspect = static_cast<double>(FreeImage_GetWidth(photo)) / FreeImage_GetHeight(photo);
    const int height = static_cast<int>(std::sqrt(megapixels * 1e6 / aspect));
    const int width = static_cast<int>(height * aspect);
    FIBITMAP* large = FreeImage_Rescale(photo, width, height, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    const fs::path file = fs::temp_directory_path() / ("korvane_open_bench_" + std::to_string(megapixels) + "mp.jpg");
    if (large == nullptr)
        return path;
    const samples::Bytes jpeg = samples::SaveWithFreeImage(large, FIF_JPEG, 90 | JPEG_SUBSAMPLING_420);
    // An EXIF segment, as a camera writes one: the loader then leaves it out
    // before the decoder, which costs one copy of the file.
    const samples::Bytes tagged = samples::WithExifOrientation(jpeg, 1);
    if (std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(tagged.data()),
                                                   static_cast<std::streamsize>(tagged.size())))
        path = file.string();
    return path;
}

// Resident memory figures of this process, in bytes: "VmRSS" now,
// "VmHWM" the peak since the last ResetPeakMemory.
int64_t MemoryFigure(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    int64_t kilobytes = 0;
    while (status >> key) {
        if (key == std::string(name) + ":") {
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// Gives freed memory back to the system first, so that the peak counts
// what the load itself touches, not pages an earlier case left behind.
void ResetPeakMemory()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The load as it was: the whole picture decoded, copied without row
// padding, then box-fitted.
LoadedPhoto FullDecodeThenFit(const std::string& path)
{
    LoadedPhoto photo;
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), JPEG_CMYK);
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    std::vector<uint8_t> decoded(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(decoded.data() + static_cast<size_t>(y) * width * 3, FreeImage_GetScanLine(bitmap, y),
                    static_cast<size_t>(width) * 3);
    const FittedSize fitted = FitPhotoSize(width, height);
    photo.width = fitted.width;
    photo.height = fitted.height;
    photo.pixels.resize(static_cast<size_t>(fitted.width) * fitted.height * 3);
    ResamplePixels(decoded.data(), width, height, photo.pixels.data(), fitted.width, fitted.height);
    FreeImage_Unload(bitmap);
    return photo;
}

template <LoadedPhoto (*load)(const std::string&)>
void OpenJpeg(benchmark::State& bench)
{
    const std::string& path = LargeJpeg(static_cast<int>(bench.range(0)));
    if (path.empty()) {
        bench.SkipWithError("no shared photos beside the project");
        return;
    }
    int64_t peak = 0;
    for (auto _ : bench) {
        ResetPeakMemory();
        const int64_t base = MemoryFigure("VmRSS");
        const LoadedPhoto photo = load(path);
        benchmark::DoNotOptimize(photo.pixels.data());
        peak = std::max(peak, MemoryFigure("VmHWM") - base);
        if (photo.refusal != PhotoRefusal::none)
            bench.SkipWithError("the photo was refused");
    }
    bench.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
}

void OpenJpegAsTheProductDoes(benchmark::State& bench)
{
    OpenJpeg<LoadPhotoFile>(bench);
}

void OpenJpegFullDecodeThenFit(benchmark::State& bench)
{
    OpenJpeg<FullDecodeThenFit>(bench);
}

BENCHMARK(OpenJpegAsTheProductDoes)->Arg(1)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenJpegFullDecodeThenFit)->Arg(1)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
