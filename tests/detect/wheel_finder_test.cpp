// The wheel finder's exact cases: the grey picture, sharpening, clusters,
// pairing, radii, and what it finds on synthetic side views of a car.
#include "detect/wheel_finder.h"
#include "detect/wheel_stages.h"
#include "tests/detect/literal_finder.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace korvane {
namespace {

using fixtures::SyntheticCarOptions;
using fixtures::SyntheticPicture;

struct GreyCase {
    int red, green, blue, grey;
};

class Grey : public ::testing::TestWithParam<GreyCase> {};

TEST_P(Grey, IsTheLightnessOfMaxAndMin)
{
    const GreyCase c = GetParam();
    const uint8_t pixel[3] = {static_cast<uint8_t>(c.blue), static_cast<uint8_t>(c.green),
                              static_cast<uint8_t>(c.red)};
    EXPECT_EQ(GreyPicture(pixel, 1, 1)[0], c.grey);
}

INSTANTIATE_TEST_SUITE_P(Pixels, Grey,
                         ::testing::Values(GreyCase{34, 32, 32, 32}, GreyCase{255, 255, 255, 255},
                                           GreyCase{255, 0, 0, 127}, GreyCase{0, 0, 255, 127},
                                           GreyCase{0, 0, 0, 0}, GreyCase{10, 200, 30, 105}),
                         [](const ::testing::TestParamInfo<GreyCase>& info) {
                             const GreyCase& c = info.param;
                             return "Red" + std::to_string(c.red) + "Green" + std::to_string(c.green) + "Blue" +
                                    std::to_string(c.blue);
                         });

// Rounding in the double operations gives one less than (max + min) / 2
// for 1888 of the 32896 pairs max >= min.
TEST(GreyPicture, OneLessThanTheMeanFor1888Pairs)
{
    std::vector<uint8_t> pixels;
    std::vector<int> means;
    for (int high = 0; high < 256; ++high) {
        for (int low = 0; low <= high; ++low) {
            pixels.insert(pixels.end(), {static_cast<uint8_t>(low), static_cast<uint8_t>(high),
                                         static_cast<uint8_t>(low)});
            means.push_back((high + low) / 2);
        }
    }
    const int count = static_cast<int>(means.size());
    ASSERT_EQ(count, 32896);
    const std::vector<uint8_t> grey = GreyPicture(pixels.data(), count, 1);
    EXPECT_EQ(grey, literal::Grey(pixels.data(), count, 1));
    int oneLess = 0;
    for (int i = 0; i < count; ++i) {
        ASSERT_LE(means[i] - grey[i], 1) << "pair " << i;
        ASSERT_GE(means[i] - grey[i], 0) << "pair " << i;
        oneLess += means[i] - grey[i];
    }
    EXPECT_EQ(oneLess, 1888);
}

// Background 10 with one cell at 0: the kernel weighs the cell two columns
// to the left (-2) but not the one two columns to the right, and both cells
// two rows away (-1).
TEST(SharpenPeaks, KernelIsAsymmetricAlongRows)
{
    constexpr int w = 15, h = 11, x0 = 7, y0 = 5;
    std::vector<uint8_t> votes(static_cast<size_t>(w) * h, 10), peaks(votes.size(), 99);
    votes[static_cast<size_t>(y0) * w + x0] = 0;
    SharpenPeaks(votes.data(), peaks.data(), w, h);
    auto at = [&](int y, int x) { return static_cast<int>(peaks[static_cast<size_t>(y) * w + x]); };
    EXPECT_EQ(at(y0, x0 + 2), 20);  // sees the dip two to its left
    EXPECT_EQ(at(y0, x0 - 2), 0);   // does not see it two to its right
    EXPECT_EQ(at(y0 + 2, x0), 10);
    EXPECT_EQ(at(y0 - 2, x0), 10);
    EXPECT_EQ(at(y0, x0 + 1), 20);
    EXPECT_EQ(at(y0 + 1, x0 + 1), 10);
    EXPECT_EQ(at(3, 11), 0);  // uniform: the weights sum to 0
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(at(0, x), 0);
        EXPECT_EQ(at(1, x), 0);
        EXPECT_EQ(at(h - 2, x), 0);
        EXPECT_EQ(at(h - 1, x), 0);
    }
}

TEST(SharpenPeaks, ClampsAt255)
{
    constexpr int w = 9, h = 9;
    std::vector<uint8_t> votes(static_cast<size_t>(w) * h, 0), peaks(votes.size());
    votes[4 * w + 4] = 100;
    SharpenPeaks(votes.data(), peaks.data(), w, h);
    EXPECT_EQ(peaks[4 * w + 4], 255);
    EXPECT_EQ(peaks[4 * w + 5], 0);
}

std::vector<Candidate> ClustersOf(int w, int h, const std::vector<std::pair<int, int>>& cells)
{
    std::vector<uint8_t> peaks(static_cast<size_t>(w) * h, 0);
    for (const auto& [x, y] : cells)
        peaks[static_cast<size_t>(y) * w + x] = 200;
    return FindClusters(peaks.data(), w, h);
}

TEST(FindClusters, CentresInTheTopThirdAreDropped)
{
    constexpr int w = 700, h = 300;  // (2 h) / 3 = 200
    const std::vector<Candidate> kept = ClustersOf(w, h, {{50, 199}});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].x, 50);
    EXPECT_EQ(kept[0].y, 199);
    EXPECT_TRUE(ClustersOf(w, h, {{50, 200}}).empty());
}

// w / 7 = 100: a cell joins when it lies less than 100 from the seed,
// however close it is to cells that joined before it.
TEST(FindClusters, DistanceIsMeasuredFromTheSeed)
{
    constexpr int w = 700, h = 300;
    const std::vector<Candidate> clusters = ClustersOf(w, h, {{10, 50}, {109, 50}, {110, 50}, {180, 50}});
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[0].x, (10 + 109) / 2);  // 110 lies exactly 100 away: not less
    EXPECT_EQ(clusters[0].y, 50);
    EXPECT_EQ(clusters[1].x, (110 + 180) / 2);
    EXPECT_EQ(clusters[1].y, 50);
}

struct PairCase {
    std::string name;
    std::vector<Candidate> candidates;
    std::vector<Candidate> expected;
};

class Pairing : public ::testing::TestWithParam<PairCase> {};

// w = 1000: the pair must be more than 500 apart, |dy / dx| below 0.2.
TEST_P(Pairing, FirstSideBySidePairInCandidateOrder)
{
    const PairCase& c = GetParam();
    const std::vector<Candidate> paired = PairWheels(c.candidates, 1000);
    ASSERT_EQ(paired.size(), c.expected.size());
    for (size_t i = 0; i < paired.size(); ++i) {
        EXPECT_EQ(paired[i].x, c.expected[i].x) << "entry " << i;
        EXPECT_EQ(paired[i].y, c.expected[i].y) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pairing,
    ::testing::Values(
        PairCase{"Level", {{100, 100}, {700, 100}}, {{100, 100}, {700, 100}}},
        PairCase{"SlopeJustBelowLimit", {{100, 100}, {700, 219}}, {{100, 100}, {700, 219}}},
        PairCase{"SlopeAtLimitKeepsList", {{100, 100}, {700, 220}, {300, 50}}, {{100, 100}, {700, 220}, {300, 50}}},
        PairCase{"HalfWidthApartKeepsList", {{100, 100}, {600, 100}, {900, 300}}, {{100, 100}, {600, 100}, {900, 300}}},
        PairCase{"SameColumnNever", {{400, 100}, {400, 300}, {450, 200}}, {{400, 100}, {400, 300}, {450, 200}}},
        PairCase{"FirstQualifyingPair", {{400, 300}, {100, 100}, {800, 110}, {50, 100}}, {{100, 100}, {800, 110}}},
        PairCase{"OrderOfTheLoops", {{800, 100}, {100, 100}}, {{800, 100}, {100, 100}}},
        PairCase{"NoCandidates", {}, {}}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// An edge picture that is edge everywhere: every sample hits.
std::vector<uint8_t> AllEdges(int w, int h)
{
    return std::vector<uint8_t>(static_cast<size_t>(w) * h, 0);
}

TEST(MeasureRadius, RangeFollowsTheWidth)
{
    // w / 15 - 1 is the largest radius tried, 28 the smallest.
    EXPECT_EQ(MeasureRadius(AllEdges(434, 300).data(), 434, 300, {217, 150}), 0);
    EXPECT_EQ(MeasureRadius(AllEdges(435, 300).data(), 435, 300, {217, 150}), 28);
    EXPECT_EQ(MeasureRadius(AllEdges(1000, 300).data(), 1000, 300, {500, 150}), 65);
    EXPECT_EQ(MeasureRadius(std::vector<uint8_t>(1000 * 300, 255).data(), 1000, 300, {500, 150}), 0);
}

// The centre lies 40 rows below the top. From radius 41 on, sampling stops
// where the circle leaves the picture, after 135 samples, fewer than the
// 143 needed (trunc(1000 / 7.0) = 142 must be passed).
TEST(MeasureRadius, SamplingStopsAtTheFirstPointOutside)
{
    EXPECT_EQ(MeasureRadius(AllEdges(1000, 300).data(), 1000, 300, {500, 260}), 40);
}

TEST(MeasureRadius, NeedsMoreThanASeventhOfTheWidthInHits)
{
    constexpr int w = 1000, h = 300;
    const Candidate centre{500, 150};
    // A circle of radius 50 drawn on edge pixels over its first n samples.
    auto arc = [&](int samples) {
        std::vector<uint8_t> edges(static_cast<size_t>(w) * h, 255);
        double angle = 0.0;
        for (int n = 0; n < samples; ++n) {
            const int px = static_cast<int>(std::cos(angle) * 50 + centre.x);
            const int py = static_cast<int>(std::sin(angle) * 50 + centre.y);
            edges[static_cast<size_t>(py) * w + px] = 0;
            angle += 0.01;
        }
        return MeasureRadius(edges.data(), w, h, centre);
    };
    EXPECT_EQ(arc(629), 50);
    EXPECT_EQ(arc(142), 0);
    EXPECT_EQ(arc(143), 50);
}

struct CarCase {
    std::string name;
    SyntheticCarOptions options;
};

SyntheticCarOptions Car(int width, int height, int noise, int blur, int spokes, double leftAt, double rightAt,
                        double tyreShare, std::array<uint8_t, 3> body)
{
    SyntheticCarOptions o;
    o.width = width;
    o.height = height;
    o.noise = noise;
    o.blurPasses = blur;
    o.spokes = spokes;
    o.leftAt = leftAt;
    o.rightAt = rightAt;
    o.tyreShare = tyreShare;
    o.bodyColour = body;
    o.seed = static_cast<uint32_t>(width * 7 + noise);
    return o;
}

class SyntheticCars : public ::testing::TestWithParam<CarCase> {};

// Centres within 3 pixels. The radius is the largest ring with enough edges:
// the rim, the tyre or the dark arch around it, depending on the contrasts.
TEST_P(SyntheticCars, BothWheelsAreFound)
{
    const SyntheticPicture car = fixtures::MakeSyntheticCar(GetParam().options);
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    ASSERT_EQ(FindWheels(car.pixels.data(), car.width, car.height, x, y, radius, halfWidth, noProgress), 2);
    ASSERT_EQ(car.wheels.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "left wheel" : "right wheel");
        EXPECT_NEAR(x[k], car.wheels[k].x, 3);
        EXPECT_NEAR(y[k], car.wheels[k].y, 3);
        EXPECT_GE(radius[k], car.wheels[k].rimRadius - 4);
        EXPECT_LE(radius[k], car.wheels[k].archRadius + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Variety, SyntheticCars,
    ::testing::Values(CarCase{"Plain", Car(1000, 667, 0, 1, 5, 0.22, 0.78, 0.058, {40, 40, 170})},
                      CarCase{"Noisy", Car(1000, 667, 6, 1, 5, 0.22, 0.78, 0.058, {40, 40, 170})},
                      CarCase{"VeryNoisy", Car(1000, 667, 16, 1, 5, 0.22, 0.78, 0.058, {40, 40, 170})},
                      CarCase{"WhiteBlurred", Car(1000, 667, 10, 2, 6, 0.2, 0.8, 0.055, {200, 200, 200})},
                      CarCase{"Square", Car(1000, 1000, 6, 1, 5, 0.22, 0.78, 0.058, {150, 60, 20})},
                      CarCase{"Smaller", Car(800, 533, 6, 1, 5, 0.22, 0.78, 0.058, {40, 160, 40})},
                      CarCase{"SevenSpokes", Car(1000, 600, 3, 2, 7, 0.21, 0.79, 0.05, {40, 40, 170})}),
    [](const ::testing::TestParamInfo<CarCase>& info) { return info.param.name; });

int Find(const SyntheticPicture& picture)
{
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    return FindWheels(picture.pixels.data(), picture.width, picture.height, x, y, radius, halfWidth, noProgress);
}

TEST(FindWheels, FailsOnPicturesWithoutAPairOfWheels)
{
    EXPECT_EQ(Find(fixtures::UniformPicture(1000, 667, {128, 128, 128})), 0);
    EXPECT_NE(Find(fixtures::NoisePicture(1000, 667, 4)), 2);
    SyntheticCarOptions oneWheel;
    oneWheel.rightWheel = false;
    // One candidate in the first pass ends the search.
    EXPECT_EQ(Find(fixtures::MakeSyntheticCar(oneWheel)), 1);
}

// Two candidates too close for a pair are still measured, in the order found.
TEST(FindWheels, TwoUnpairedCandidatesStillGiveTwo)
{
    SyntheticCarOptions close;
    close.leftAt = 0.35;  // 430 apart in 1000: not more than half the width
    const SyntheticPicture car = fixtures::MakeSyntheticCar(close);
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    ASSERT_EQ(FindWheels(car.pixels.data(), car.width, car.height, x, y, radius, halfWidth, noProgress), 2);
    EXPECT_NEAR(x[0], car.wheels[0].x, 3);
    EXPECT_NEAR(x[1], car.wheels[1].x, 3);
    EXPECT_GT(radius[0], 0);
    EXPECT_GT(radius[1], 0);
}

// Below 435 columns no radius is ever accepted: a pair found there has
// circles that were never written, and is reported as a failure.
TEST(FindWheels, PairWithoutRadiiIsAFailure)
{
    SyntheticCarOptions narrow;
    narrow.width = 430;
    narrow.height = 287;
    const SyntheticPicture car = fixtures::MakeSyntheticCar(narrow);
    const literal::Result literal = literal::FindWheels(car.pixels.data(), car.width, car.height);
    ASSERT_EQ(literal.count, 2);  // the pair is there
    ASSERT_FALSE(literal.written[0] || literal.written[1]);
    std::array<int, 2> x{-1, -1}, y{-1, -1}, radius{-1, -1};
    int halfWidth = 0;
    EXPECT_EQ(FindWheels(car.pixels.data(), car.width, car.height, x, y, radius, halfWidth, noProgress), 0);
    EXPECT_EQ(radius[0], -1);
    EXPECT_EQ(radius[1], -1);
}

// Counts the passes by their hysteresis step.
struct PassCounter {
    int passes = 0;
    EdgeProgressSink Sink()
    {
        return [this](const EdgeProgress& progress) { passes += progress.step == EdgeProgress::Step::hysteresis; };
    }
};

// The benchmark's worst case must stay one: in the plain finder every pass
// of both stages runs (each reports one hysteresis step), and three
// unpaired candidates are still a failure. The fast finder detects edges
// once per sigma, so the four radius passes report nothing of their own.
TEST(FindWheels, WorstCaseRunsAllElevenPasses)
{
    const SyntheticPicture worst = fixtures::WorstCasePicture(1000, 1000, 3);
    PassCounter literalPasses;
    const literal::Result literal =
        literal::FindWheels(worst.pixels.data(), worst.width, worst.height, literalPasses.Sink());
    EXPECT_EQ(literalPasses.passes, 11);
    EXPECT_EQ(literal.count, 3);
    PassCounter passes;
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    EXPECT_EQ(FindWheels(worst.pixels.data(), worst.width, worst.height, x, y, radius, halfWidth, passes.Sink()), 3);
    EXPECT_EQ(passes.passes, 7);
}

TEST(FindWheels, SameCirclesOnEveryRun)
{
    const SyntheticPicture car = fixtures::MakeSyntheticCar({});
    std::array<int, 2> x1{}, y1{}, r1{}, x2{}, y2{}, r2{};
    int halfWidth = 0;
    ASSERT_EQ(FindWheels(car.pixels.data(), car.width, car.height, x1, y1, r1, halfWidth, noProgress), 2);
    ASSERT_EQ(FindWheels(car.pixels.data(), car.width, car.height, x2, y2, r2, halfWidth, noProgress), 2);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(halfWidth, 2);  // the last pass is at sigma 1.0 .. 4.0 > 1
}

}  // namespace
}  // namespace korvane
