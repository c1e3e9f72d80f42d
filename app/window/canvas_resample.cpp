// Every sum is taken in the order the toolkit takes it, in doubles, with
// the same weights: the same bytes come out whichever thread draws a row.
#include "app/window/canvas_resample.h"

#include "core/parallel_runs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

// A picture read as the toolkit's image of it: top row first, red first.
class TopDownSource {
public:
    // Keeps only the pointer, so the picture's pixels must outlive this object.
    explicit TopDownSource(const korvane::CanvasPicture& picture)
        : pixels_(picture.pixels), width_(picture.width), height_(picture.height)
    {
    }

    // With a height of 3, row 0 is the stored row 2. Rows follow each other without padding, and y
    // must lie within the picture because nothing is checked here.
    const uint8_t* Row(int y) const
    {
        return pixels_ + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) * 3;
    }

private:
    const uint8_t* pixels_;
    int width_;
    int height_;
};

// Blue, green, red in the picture; red, green, blue on the canvas.
constexpr int red = 2, green = 1, blue = 0;

// The fraction is cut off, not rounded, so a caller that wants rounding adds 0.5 first. The clamp
// comes before the cast because converting a double outside the byte's range is undefined.
uint8_t ToByte(double value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

// --- bicubic ----------------------------------------------------------------

double SplineCube(double value)
{
    // Zero below zero: this is what switches the terms of SplineWeight on one after another as the
    // distance grows.
    return value <= 0.0 ? 0.0 : value * value * value;
}

// The cubic B-spline's weight at a signed distance from the drawn point: 4/6 at 0, 1/6 at -1 and
// 1, and 0 from 2 outwards. A point exactly on a source pixel still takes a third of its value
// from the two neighbours on that axis, so the result is slightly soft.
double SplineWeight(double value)
{
    return (SplineCube(value + 2) - 4 * SplineCube(value + 1) + 6 * SplineCube(value) - 4 * SplineCube(value - 1)) /
           6;
}

// The four source pixels (clamped to the picture) of one drawn row or
// column, and their weights.
struct Taps {
    // Index 0 is the pixel before the drawn point, 1 the one at or just before it, 2 and 3 the two
    // after.
    std::array<double, 4> weight{};
    std::array<int, 4> offset{};
};

// The source position must not be negative, since the cast is used as a floor. Position 2.25 in a
// line of 4 gives fraction 0.25, offsets 1, 2, 3, 3 and weights for the distances -1.25, -0.25,
// 0.75 and 1.75.
Taps TapsAt(double source, int oldLength)
{
    Taps taps;
    const double fraction = source - static_cast<int>(source);
    for (int k = -1; k <= 2; ++k) {
        // A tap beyond an end repeats the end pixel but keeps its own weight, so the four weights
        // still add up to 1 and the edges do not darken.
        taps.offset[k + 1] = source + k < 0.0            ? 0
                             : source + k >= oldLength ? oldLength - 1
                                                       : static_cast<int>(source + k);
        taps.weight[k + 1] = SplineWeight(k - fraction);
    }
    return taps;
}

// The ends of the drawn line fall on the ends of the picture's; a single
// drawn pixel takes the middle.
std::vector<Taps> BicubicTaps(int newLength, int oldLength)
{
    std::vector<Taps> taps(static_cast<size_t>(newLength));
    // Handled apart because the scale below divides by newLength - 1.
    if (newLength == 1) {
        taps[0] = TapsAt(static_cast<double>(oldLength - 1) / 2.0, oldLength);
        return taps;
    }
    // Stretching 3 pixels to 5 gives a scale of 2 / 4 = 0.5 and the positions 0, 0.5, 1, 1.5 and
    // 2.
    const double scale = static_cast<double>(oldLength - 1) / (newLength - 1);
    for (int d = 0; d < newLength; ++d)
        taps[static_cast<size_t>(d)] = TapsAt(static_cast<double>(d) * scale, oldLength);
    return taps;
}

// Draws the rows begin up to but not including end. It only reads the source and the tap tables
// and writes only the bytes of its own rows, so separate runs can work at the same time without a
// lock.
void BicubicRows(const TopDownSource& source, const std::vector<Taps>& across, const std::vector<Taps>& down,
                 int begin, int end, uint8_t* rgb)
{
    const size_t width = across.size();
    for (int y = begin; y < end; ++y) {
        const Taps& vertical = down[static_cast<size_t>(y)];
        const uint8_t* rows[4];
        for (int k = 0; k < 4; ++k)
            rows[k] = source.Row(vertical.offset[k]);
        uint8_t* out = rgb + static_cast<size_t>(y) * width * 3;
        for (size_t x = 0; x < width; ++x, out += 3) {
            const Taps& horizontal = across[x];
            double sumRed = 0, sumGreen = 0, sumBlue = 0;
            for (int k = 0; k < 4; ++k) {
                for (int i = 0; i < 4; ++i) {
                    const uint8_t* pixel = rows[k] + static_cast<size_t>(horizontal.offset[i]) * 3;
                    const double weight = vertical.weight[k] * horizontal.weight[i];
                    sumRed += pixel[red] * weight;
                    sumGreen += pixel[green] * weight;
                    sumBlue += pixel[blue] * weight;
                }
            }
            // The added half turns the cut in ToByte into rounding to the nearest value.
            out[0] = ToByte(sumRed + 0.5);
            out[1] = ToByte(sumGreen + 0.5);
            out[2] = ToByte(sumBlue + 0.5);
        }
    }
}

// --- area averaging -----------------------------------------------------------

// The source pixels first .. last (inclusive) a drawn pixel covers.
struct Box {
    int first = 0;
    int last = 0;
};

// Shrinking 10 pixels to 4 gives the boxes 0-2, 2-4, 5-7 and 7-9. A pixel split by a border
// belongs in full to both neighbours. The old length must be the larger one, so that no box is
// empty.
std::vector<Box> Boxes(int newLength, int oldLength)
{
    std::vector<Box> boxes(static_cast<size_t>(newLength));
    // Counts in units of 1/newLength of a source pixel, which keeps the borders exact; 64 bits
    // hold the product of the two lengths.
    long long reach = 0;
    for (Box& box : boxes) {
        box.first = static_cast<int>(reach / newLength);
        reach += oldLength;
        // A border exactly between two pixels does not touch the next one, hence one less: in the
        // example above, reach 20 over 4 ends the second box at 4, not 5.
        box.last = static_cast<int>(reach % newLength != 0 ? reach / newLength : reach / newLength - 1);
    }
    return boxes;
}

// Sums of whole bytes are exact in any order, as the toolkit's doubles are.
void BoxRows(const TopDownSource& source, const std::vector<Box>& across, const std::vector<Box>& down, int begin,
             int end, uint8_t* rgb)
{
    const size_t width = across.size();
    for (int y = begin; y < end; ++y) {
        const Box& vertical = down[static_cast<size_t>(y)];
        uint8_t* out = rgb + static_cast<size_t>(y) * width * 3;
        for (size_t x = 0; x < width; ++x, out += 3) {
            const Box& horizontal = across[x];
            unsigned long long sumRed = 0, sumGreen = 0, sumBlue = 0;
            for (int j = vertical.first; j <= vertical.last; ++j) {
                const uint8_t* row = source.Row(j);
                for (int i = horizontal.first; i <= horizontal.last; ++i) {
                    const uint8_t* pixel = row + static_cast<size_t>(i) * 3;
                    sumRed += pixel[red];
                    sumGreen += pixel[green];
                    sumBlue += pixel[blue];
                }
            }
            const double count = static_cast<double>(vertical.last - vertical.first + 1) *
                                 static_cast<double>(horizontal.last - horizontal.first + 1);
            // No half is added here, so an average of 127.9 becomes 127, unlike in the bicubic
            // rows.
            out[0] = ToByte(static_cast<double>(sumRed) / count);
            out[1] = ToByte(static_cast<double>(sumGreen) / count);
            out[2] = ToByte(static_cast<double>(sumBlue) / count);
        }
    }
}

}  // namespace

void ResampleForCanvas(const korvane::CanvasPicture& picture, uint8_t* rgb)
{
    const TopDownSource source(picture);
    const int width = picture.where.width;
    const int height = picture.where.height;
    // Both comparisons are strict: a picture of 400 x 300 drawn at 200 x 300 keeps its height and
    // so goes to the bicubic branch.
    if (width < picture.width && height < picture.height) {
        const std::vector<Box> across = Boxes(width, picture.width);
        const std::vector<Box> down = Boxes(height, picture.height);
        // The tables are built once, before the rows are shared out, and the runs refer to them
        // and to the source by reference.
        korvane::ForEachRun(height, width, [&](int begin, int end, int) {
            BoxRows(source, across, down, begin, end, rgb);
        });
        return;
    }
    const std::vector<Taps> across = BicubicTaps(width, picture.width);
    const std::vector<Taps> down = BicubicTaps(height, picture.height);
    korvane::ForEachRun(height, width, [&](int begin, int end, int) {
        BicubicRows(source, across, down, begin, end, rgb);
    });
}
