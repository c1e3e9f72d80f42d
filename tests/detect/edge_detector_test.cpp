// The edge detector's exact cases: mask sizes per sigma, the uniform
// picture, wrap-around at the borders, the unsuppressed frame, threshold
// estimation and the single edge walk.
#include "detect/edge_detector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace korvane {
namespace {

struct MaskCase {
    float sigma;
    int taps;
    int printedWidth;
    int halfWidth;
};

class MaskSize : public ::testing::TestWithParam<MaskCase> {};

// The steps' lines, in order, as the program shows them.
struct ReportedLines {
    std::string text;
    EdgeProgressSink Sink()
    {
        return [this](const EdgeProgress& progress) { text += ProgressLine(progress); };
    }
};

// The reported width is 2 * taps + 1, not the mask's width; the detector
// itself prints nothing.
TEST_P(MaskSize, TapsReportedWidthAndHalfWidth)
{
    const MaskCase c = GetParam();
    EXPECT_EQ(BuildEdgeMasks(c.sigma).taps, c.taps);
    const std::vector<uint8_t> grey(8 * 8, 100);
    std::vector<uint8_t> magnitude(grey.size());
    int halfWidth = -1;
    ReportedLines reported;
    ::testing::internal::CaptureStdout();
    DetectEdges(c.sigma, grey.data(), magnitude.data(), 8, 8, halfWidth, reported.Sink());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(halfWidth, c.halfWidth);
    EXPECT_EQ(reported.text, "Smoothing with a Gaussian (width = " + std::to_string(c.printedWidth) +
                                 ") ...\nConvolution with the derivative of a Gaussian...\n");
}

INSTANTIATE_TEST_SUITE_P(Sigmas, MaskSize,
                         ::testing::Values(MaskCase{1.0f, 3, 7, 1}, MaskCase{1.5f, 4, 9, 2}, MaskCase{2.0f, 5, 11, 2},
                                           MaskCase{2.5f, 5, 11, 2}, MaskCase{3.0f, 5, 11, 2},
                                           MaskCase{3.5f, 5, 11, 2}, MaskCase{4.0f, 5, 11, 2}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) {
                             return "TwiceSigma" + std::to_string(static_cast<int>(2 * info.param.sigma));
                         });

// The mask is normalised as a two-dimensional Gaussian and never to a sum
// of 1; the sums are known to two digits.
TEST(EdgeMasks, AreNotNormalisedToOne)
{
    for (const auto& [sigma, sum] : {std::pair{1.0f, 0.39}, std::pair{4.0f, 0.074}}) {
        const EdgeMasks masks = BuildEdgeMasks(sigma);
        double total = masks.smoothMask[0];
        for (int k = 1; k < masks.taps; ++k)
            total += 2.0 * masks.smoothMask[k];
        EXPECT_NEAR(total, sum, 0.005 * sum * 2) << "sigma " << sigma;
        EXPECT_EQ(masks.slopeMask[0], 0.0f);
        for (int k = 1; k < masks.taps; ++k)
            EXPECT_LT(masks.slopeMask[k], 0.0f);
    }
    EXPECT_EQ(Gaussian(1.0f, 0.0f), 0.0f);
}

TEST(DetectEdges, UniformPictureMakesEverythingEdge)
{
    constexpr int w = 300, h = 200;
    const std::vector<uint8_t> grey(static_cast<size_t>(w) * h, 77);
    std::vector<uint8_t> magnitude(grey.size(), 9), edges(grey.size(), 9);
    int halfWidth = 0;
    DetectEdges(2.0f, grey.data(), magnitude.data(), w, h, halfWidth, noProgress);
    EXPECT_EQ(std::count(magnitude.begin(), magnitude.end(), 0), w * h);
    const Thresholds t = EstimateThresholds(magnitude.data(), w, h, halfWidth);
    EXPECT_EQ(t.high, 0);
    EXPECT_EQ(t.low, 0);
    ReportedLines reported;
    ::testing::internal::CaptureStdout();
    HysteresisThreshold(3, 5, edges.data(), magnitude.data(), w, h, halfWidth, reported.Sink());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(reported.text,
              "Beginning hysteresis thresholding...\nHysteresis thresholds (from image): HI 0 LOW 0\n");
    EXPECT_EQ(std::count(edges.begin(), edges.end(), 0), w * h);
}

// Walks as long as the picture is large: a walk that used call depth per
// pixel would overflow the stack here.
TEST(HysteresisThreshold, LongWalksNeedNoCallDepth)
{
    constexpr int w = 2000, h = 2000;
    const std::vector<uint8_t> magnitude(static_cast<size_t>(w) * h, 10);
    std::vector<uint8_t> edges(magnitude.size());
    HysteresisThreshold(10, 10, edges.data(), magnitude.data(), w, h, 1, noProgress);
    EXPECT_EQ(std::count(edges.begin(), edges.end(), 0), w * h);
}

// Only the left column is bright. Seen without wrap-around, the right
// border would be flat; with it, the bright column lies just past the right
// border, which gets a gradient as strong as the left one.
TEST(DetectEdges, WrapAroundMakesGradientsAtBothBorders)
{
    constexpr int w = 40, h = 30;
    std::vector<uint8_t> grey(static_cast<size_t>(w) * h, 128);
    for (int i = 0; i < h; ++i)
        grey[static_cast<size_t>(i) * w] = 255;
    std::vector<uint8_t> magnitude(grey.size());
    int halfWidth = 0;
    DetectEdges(1.0f, grey.data(), magnitude.data(), w, h, halfWidth, noProgress);
    const size_t row = static_cast<size_t>(h / 2) * w;
    EXPECT_EQ(magnitude[row + 1], 255);
    EXPECT_GT(magnitude[row + w - 1], 0);  // the frame column: unsuppressed
    EXPECT_EQ(magnitude[row + w / 2], 0);
}

// Every row of a vertical step has the same unsuppressed magnitude. Inside,
// a local maximum saturates at 255; the outermost rows keep the low eight
// bits of 40 times the norm.
TEST(DetectEdges, FrameKeepsTheLowEightBitsWhereTheInsideSaturates)
{
    constexpr int w = 40, h = 12;
    auto stepMagnitude = [&](int rise) {
        // A ramp over one middle column, so that one column is the maximum.
        std::vector<uint8_t> grey(static_cast<size_t>(w) * h, 50);
        for (int i = 0; i < h; ++i) {
            grey[static_cast<size_t>(i) * w + w / 2] = static_cast<uint8_t>(50 + rise / 2);
            for (int j = w / 2 + 1; j < w - 5; ++j)
                grey[static_cast<size_t>(i) * w + j] = static_cast<uint8_t>(50 + rise);
        }
        std::vector<uint8_t> magnitude(grey.size());
        int halfWidth = 0;
        DetectEdges(1.0f, grey.data(), magnitude.data(), w, h, halfWidth, noProgress);
        return magnitude;
    };
    // Find the column of the step's maximum on a small step that stays
    // below 256 everywhere.
    const std::vector<uint8_t> small = stepMagnitude(20);
    int column = 1;
    for (int j = 1; j < w - 1; ++j)
        if (small[5 * w + j] > small[5 * w + column])
            column = j;
    const int smallValue = small[5 * w + column];
    ASSERT_GT(smallValue, 0);
    EXPECT_EQ(small[column], smallValue);  // frame row 0, below 256: the same
    // A step about 256 / smallValue times higher: about 256 to 511 unsuppressed.
    const int rise = 20 * 400 / smallValue;
    ASSERT_LE(50 + rise, 255);
    const std::vector<uint8_t> large = stepMagnitude(rise);
    EXPECT_EQ(large[5 * w + column], 255);
    const int expectedWrapped = smallValue * rise / 20 - 256;
    EXPECT_NEAR(large[column], expectedWrapped, 3);
    EXPECT_EQ(large[static_cast<size_t>(h - 1) * w + column], large[column]);
}

struct ThresholdCase {
    std::string name;
    int count255;  // pixels at 255 inside the counted area
    int other;     // the level of one more pixel, 0 for none
    int high;
    int low;
};

class EstimatedThresholds : public ::testing::TestWithParam<ThresholdCase> {};

// 20 x 20 pixels, so T = trunc(0.9 * 20) = 18; the frame of gaussianHalfWidth
// 2 is not counted.
TEST_P(EstimatedThresholds, FromTheHistogram)
{
    const ThresholdCase c = GetParam();
    constexpr int w = 20, h = 20;
    std::vector<uint8_t> magnitude(static_cast<size_t>(w) * h, 0);
    // Frame pixels at 255 must not count.
    for (int j = 0; j < w; ++j)
        magnitude[j] = 255;
    for (int n = 0; n < c.count255; ++n)
        magnitude[static_cast<size_t>(2 + n / 16) * w + 2 + n % 16] = 255;
    if (c.other > 0)
        magnitude[static_cast<size_t>(10) * w + 10] = static_cast<uint8_t>(c.other);
    const Thresholds t = EstimateThresholds(magnitude.data(), w, h, 2);
    EXPECT_EQ(t.high, c.high);
    EXPECT_EQ(t.low, c.low);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimatedThresholds,
    ::testing::Values(ThresholdCase{"Enough255", 18, 0, 255, 127}, ThresholdCase{"One255Short", 17, 0, 0, 0},
                      ThresholdCase{"One255ShortPlusOne100", 17, 100, 100, 50}),
    [](const ::testing::TestParamInfo<ThresholdCase>& info) { return info.param.name; });

TEST(EstimateThresholds, SmallestLevelRaisesLow)
{
    constexpr int w = 20, h = 20;
    std::vector<uint8_t> magnitude(static_cast<size_t>(w) * h, 7);
    magnitude[static_cast<size_t>(5) * w + 5] = 200;
    // Almost all pixels at 7: T = 18 is reached at 7, so high 7 and
    // low = trunc((7 + 7) * 0.5).
    const Thresholds t = EstimateThresholds(magnitude.data(), w, h, 1);
    EXPECT_EQ(t.high, 7);
    EXPECT_EQ(t.low, 7);
}

std::vector<uint8_t> Trace(const std::vector<uint8_t>& magnitude, int w, int h, int high, int low)
{
    std::vector<uint8_t> edges(magnitude.size(), 7);
    HysteresisThreshold(high, low, edges.data(), magnitude.data(), w, h, 1, noProgress);
    return edges;
}

TEST(HysteresisThreshold, IsolatedStrongPixelIsALoneEdge)
{
    constexpr int w = 9, h = 7;
    std::vector<uint8_t> magnitude(static_cast<size_t>(w) * h, 0);
    magnitude[3 * w + 4] = 200;
    magnitude[0] = 20;  // weak and not connected
    const std::vector<uint8_t> edges = Trace(magnitude, w, h, 100, 50);
    std::vector<uint8_t> expected(magnitude.size(), 255);
    expected[3 * w + 4] = 0;
    EXPECT_EQ(edges, expected);
}

// A strong pixel at the stem of a Y; the walk takes the first eligible
// neighbour in the order (-1,-1), (-1,0), (-1,+1), (0,-1), (0,+1), (+1,-1),
// (+1,0), (+1,+1) and never comes back for the other arm.
TEST(HysteresisThreshold, WalkFollowsOnlyTheFirstArmOfAJunction)
{
    constexpr int w = 11, h = 9;
    auto cell = [&](int i, int j) { return static_cast<size_t>(i) * w + j; };
    std::vector<uint8_t> magnitude(static_cast<size_t>(w) * h, 0);
    magnitude[cell(2, 5)] = 200;  // stem
    magnitude[cell(3, 5)] = 60;
    for (int d = 1; d <= 3; ++d) {
        magnitude[cell(3 + d, 5 - d)] = 60;  // first arm: (+1,-1) comes before (+1,+1)
        magnitude[cell(3 + d, 5 + d)] = 60;  // second arm
    }
    std::vector<uint8_t> edges = Trace(magnitude, w, h, 100, 50);
    EXPECT_EQ(edges[cell(2, 5)], 0);
    EXPECT_EQ(edges[cell(3, 5)], 0);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(edges[cell(3 + d, 5 - d)], 0) << "first arm " << d;
        EXPECT_EQ(edges[cell(3 + d, 5 + d)], 255) << "second arm " << d;
    }
    // With a strong pixel of its own the second arm becomes edge too.
    magnitude[cell(6, 8)] = 150;
    edges = Trace(magnitude, w, h, 100, 50);
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(edges[cell(3 + d, 5 + d)], 0) << "second arm " << d;
}

}  // namespace
}  // namespace korvane
