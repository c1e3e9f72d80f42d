// The filter is FreeImage's box filter: when reducing it widens with the
// factor, so each target pixel averages exactly the source area it covers
// (the plain mean for a whole-number factor). It never looks at the display.
//
// FreeImage's own rescale gives these bytes on one core (5 to 10 ms for a
// phone photo reduced to the working size); here the same weights, the
// same sums in the same order and the same rounded picture between the two
// passes are worked out row by row, the rows shared among the cores.
#include "picture_io/resample.h"

#include "core/parallel_runs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

namespace korvane {
namespace {

// The source pixels first .. first + weights.size() - 1 of one target
// pixel along a line, and their weights.
struct Contribution {
    int first = 0;
    std::vector<double> weights;
};

double BoxFilter(double value)
{
    return std::fabs(value) <= 0.5 ? 1.0 : 0.0;
}

std::vector<Contribution> Contributions(int targetLength, int sourceLength)
{
    const double scale = static_cast<double>(targetLength) / static_cast<double>(sourceLength);
    // Reducing, the filter widens with the factor and its height drops.
    const double width = scale < 1.0 ? 0.5 / scale : 0.5;
    const double height = scale < 1.0 ? scale : 1.0;
    const double offset = 0.5 / scale;
    std::vector<Contribution> line(static_cast<size_t>(targetLength));
    for (int target = 0; target < targetLength; ++target) {
        const double centre = static_cast<double>(target) / scale + offset;
        const int left = std::max(0, static_cast<int>(centre - width + 0.5));
        const int right = std::min(static_cast<int>(centre + width + 0.5), sourceLength);
        Contribution& contribution = line[static_cast<size_t>(target)];
        contribution.first = left;
        double total = 0;
        for (int source = left; source < right; ++source) {
            const double weight = height * BoxFilter(height * (static_cast<double>(source) + 0.5 - centre));
            contribution.weights.push_back(weight);
            total += weight;
        }
        if (total > 0 && total != 1) {
            for (double& weight : contribution.weights)
                weight /= total;
        }
        // Zero weights at the right end add nothing; the first is kept.
        while (contribution.weights.size() > 1 && contribution.weights.back() == 0)
            contribution.weights.pop_back();
    }
    return line;
}

uint8_t Rounded(double value)
{
    return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

struct Pixels {
    const uint8_t* data;
    int width;
    int height;
};

// Rows begin .. end - 1 of the target, each pixel from the source pixels of
// its own row.
template <int bytesPerPixel>
void AlongRows(const Pixels& source, const std::vector<Contribution>& across, uint8_t* target, int begin, int end)
{
    const size_t sourcePitch = static_cast<size_t>(source.width) * bytesPerPixel;
    const size_t targetPitch = across.size() * bytesPerPixel;
    for (int y = begin; y < end; ++y) {
        const uint8_t* row = source.data + static_cast<size_t>(y) * sourcePitch;
        uint8_t* out = target + static_cast<size_t>(y) * targetPitch;
        for (const Contribution& contribution : across) {
            double sums[bytesPerPixel] = {};
            const uint8_t* pixel = row + static_cast<size_t>(contribution.first) * bytesPerPixel;
            for (const double weight : contribution.weights) {
                for (int channel = 0; channel < bytesPerPixel; ++channel)
                    sums[channel] += weight * static_cast<double>(pixel[channel]);
                pixel += bytesPerPixel;
            }
            for (int channel = 0; channel < bytesPerPixel; ++channel)
                out[channel] = Rounded(sums[channel]);
            out += bytesPerPixel;
        }
    }
}

// Rows begin .. end - 1 of the target, each pixel from the source pixels of
// its own column. A row is summed a stretch of bytes at a time, so that a
// pass needs no memory of its own.
void AlongColumns(const Pixels& source, const std::vector<Contribution>& down, int bytesPerPixel, uint8_t* target,
                  int begin, int end)
{
    constexpr size_t stretch = 1024;
    const size_t pitch = static_cast<size_t>(source.width) * bytesPerPixel;
    double sums[stretch];
    for (int y = begin; y < end; ++y) {
        const Contribution& contribution = down[static_cast<size_t>(y)];
        const uint8_t* first = source.data + static_cast<size_t>(contribution.first) * pitch;
        uint8_t* out = target + static_cast<size_t>(y) * pitch;
        for (size_t start = 0; start < pitch; start += stretch) {
            const size_t length = std::min(stretch, pitch - start);
            std::fill(sums, sums + length, 0.0);
            const uint8_t* row = first + start;
            for (const double weight : contribution.weights) {
                for (size_t k = 0; k < length; ++k)
                    sums[k] += weight * static_cast<double>(row[k]);
                row += pitch;
            }
            for (size_t k = 0; k < length; ++k)
                out[start + k] = Rounded(sums[k]);
        }
    }
}

void Horizontally(const Pixels& source, int targetWidth, int bytesPerPixel, uint8_t* target)
{
    const std::vector<Contribution> across = Contributions(targetWidth, source.width);
    ForEachRun(source.height, targetWidth, [&](int begin, int end, int) {
        if (bytesPerPixel == 3)
            AlongRows<3>(source, across, target, begin, end);
        else
            AlongRows<4>(source, across, target, begin, end);
    });
}

void Vertically(const Pixels& source, int targetHeight, int bytesPerPixel, uint8_t* target)
{
    const std::vector<Contribution> down = Contributions(targetHeight, source.height);
    ForEachRun(targetHeight, source.width,
               [&](int begin, int end, int) { AlongColumns(source, down, bytesPerPixel, target, begin, end); });
}

bool Resample(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
              int targetHeight, int bytesPerPixel)
{
    if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return false;
    const Pixels from{source, sourceWidth, sourceHeight};
    if (sourceWidth == targetWidth && sourceHeight == targetHeight) {
        std::memcpy(target, source, static_cast<size_t>(sourceWidth) * sourceHeight * bytesPerPixel);
        return true;
    }
    try {
        // Narrowing, the rows are filtered first; widening, the columns:
        // the picture between the passes is the smaller one, rounded to bytes.
        if (targetWidth <= sourceWidth) {
            if (sourceHeight == targetHeight) {
                Horizontally(from, targetWidth, bytesPerPixel, target);
                return true;
            }
            if (sourceWidth == targetWidth) {
                Vertically(from, targetHeight, bytesPerPixel, target);
                return true;
            }
            std::vector<uint8_t> between(static_cast<size_t>(targetWidth) * sourceHeight * bytesPerPixel);
            Horizontally(from, targetWidth, bytesPerPixel, between.data());
            Vertically({between.data(), targetWidth, sourceHeight}, targetHeight, bytesPerPixel, target);
            return true;
        }
        if (sourceHeight == targetHeight) {
            Horizontally(from, targetWidth, bytesPerPixel, target);
            return true;
        }
        std::vector<uint8_t> between(static_cast<size_t>(sourceWidth) * targetHeight * bytesPerPixel);
        Vertically(from, targetHeight, bytesPerPixel, between.data());
        Horizontally({between.data(), sourceWidth, targetHeight}, targetWidth, bytesPerPixel, target);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

bool ResamplePixels(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
                    int targetHeight)
{
    return Resample(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, 3);
}

bool ResamplePixels32(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
                      int targetHeight)
{
    return Resample(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, 4);
}

}  // namespace korvane
