// The fast detector and finder against their literal twins: the same bytes,
// on synthetic pictures, noise, odd and tiny sizes, and any number of
// threads and runs.
#include "detect/edge_detector.h"
#include "core/parallel_runs.h"
#include "detect/wheel_finder.h"
#include "detect/wheel_stages.h"
#include "tests/detect/literal_finder.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korvane {
namespace {

using fixtures::SyntheticPicture;

// Runs each optimised stage of wheel detection beside a plain reference version and demands equal
// output. A picture becomes grey bytes, then gradient planes and edges, then votes, then peaks and
// clusters, and the last tests compare whole searches. Mid-pipeline tests hand the same
// intermediate buffers to both versions, so a mismatch points at the stage under test. The thread
// limit is process-wide state shared by the tests, so a scoped guard sets it before the fast code
// runs and resets it afterwards.
struct NamedPicture {
    std::string name;
    SyntheticPicture picture;
};

// The seed follows from width and noise, so a given call asks for the same car on each run: width
// 500 with noise 4 gives seed 504. Height and blur do not enter the seed, so two cars differing
// only in those share it.
SyntheticPicture SmallCar(int width, int height, int noise, int blur)
{
    fixtures::SyntheticCarOptions options;
    options.width = width;
    options.height = height;
    options.noise = noise;
    options.blurPasses = blur;
    options.seed = static_cast<uint32_t>(width + noise);
    return fixtures::MakeSyntheticCar(options);
}

// A bright disc of radius 40 on a dark ground, its rim a soft ramp so that
// the gradients point at the centre: its edge pixels all vote through it.
SyntheticPicture Disc(int width, int height)
{
    SyntheticPicture picture = fixtures::UniformPicture(width, height, {30, 30, 30});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The centre is a whole pixel because both halves are integer divisions: 160x120 puts
            // it at (80, 60).
            const double d = std::hypot(x - width / 2, y - height / 2);
            // The ramp falls 47.5 levels per pixel and is four pixels wide: distance 38 gives 220,
            // distance 40 gives 125, and from 42 outwards the clamp holds the ground's 30. Without
            // the clamp the value would leave the byte range before the cast.
            const double level = std::clamp(220.0 - (d - 38.0) * 190.0 / 4.0, 30.0, 220.0);
            // Rows are packed without padding, three bytes to a pixel. At width 160 the pixel (80,
            // 60) starts at byte (60 * 160 + 80) * 3 = 29040. Equal channels keep the picture
            // grey.
            for (int c = 0; c < 3; ++c)
                picture.pixels[(static_cast<size_t>(y) * width + x) * 3 + c] = static_cast<uint8_t>(level);
        }
    }
    return picture;
}

// A left column bright and a right column dark: the wrap-around of the
// smoothing puts a strong gradient at both borders.
SyntheticPicture BrightLeftColumn(int width, int height)
{
    SyntheticPicture picture = fixtures::UniformPicture(width, height, {128, 128, 128});
    for (int y = 0; y < height; ++y) {
        for (int c = 0; c < 3; ++c) {
            // The first and last pixels of a row are set to opposite extremes, so a filter that
            // clamps at the border instead of wrapping would see a different step there. The width
            // must be at least 2, or the dark write would overwrite the bright one.
            picture.pixels[(static_cast<size_t>(y) * width) * 3 + c] = 255;
            picture.pixels[(static_cast<size_t>(y) * width + width - 1) * 3 + c] = 0;
        }
    }
    return picture;
}

// The tiny sizes leave few or no pixels away from a border, and few rows to share among threads.
// The odd sizes catch code that assumes even widths or a row length divisible by a vector width.
std::vector<NamedPicture> EdgePictures()
{
    return {
        {"car 240x160", SmallCar(240, 160, 0, 0)},
        {"noisy car 301x203", SmallCar(301, 203, 12, 1)},
        {"noise 97x61", fixtures::NoisePicture(97, 61, 5)},
        {"noise 5x5", fixtures::NoisePicture(5, 5, 6)},
        {"noise 7x6", fixtures::NoisePicture(7, 6, 7)},
        {"disc 160x120", Disc(160, 120)},
        {"bright left column 40x30", BrightLeftColumn(40, 30)},
        {"uniform 20x20", fixtures::UniformPicture(20, 20, {34, 32, 32})},
    };
}

// The result holds one byte per pixel, and the tests size their edge, magnitude and vote buffers
// from its length.
std::vector<uint8_t> GreyOf(const SyntheticPicture& picture)
{
    return GreyPicture(picture.pixels.data(), picture.width, picture.height);
}

// At most this many threads (0: one per core), and even the smallest
// pictures cut into runs for them, where they have the rows for it.
class ThreadLimit {
public:
    // Keep the guard in a named local: an unnamed temporary would be destroyed at once and lift
    // the limit before the code under test runs.
    explicit ThreadLimit(int threads) { LimitThreads(threads, 1); }
    // This goes back to 0, not to the limit that was in force before, so guards must not be
    // nested: the end of an inner one would also undo the outer one.
    ~ThreadLimit() { LimitThreads(0); }
};

class FastPathRuns : public ::testing::TestWithParam<int> {};

TEST_P(FastPathRuns, DetectEdgesGivesTheLiteralMagnitudes)
{
    const ThreadLimit limit(GetParam());
    for (const NamedPicture& named : EdgePictures()) {
        const SyntheticPicture& p = named.picture;
        const std::vector<uint8_t> grey = GreyOf(p);
        // Steps of 0.5 are exact in binary floating point, so the loop reaches 4.0 and covers
        // seven sigmas.
        for (float sigma = 1.0f; sigma <= 4.0f; sigma += 0.5f) {
            SCOPED_TRACE(named.name + ", sigma " + std::to_string(sigma));
            std::vector<uint8_t> fast(grey.size()), literal(grey.size());
            // The two start values differ, so the comparison below also fails if neither detector
            // writes its half width.
            int fastHalfWidth = -1, literalHalfWidth = -2;
            DetectEdges(sigma, grey.data(), fast.data(), p.width, p.height, fastHalfWidth, noProgress);
            literal::DetectEdges(sigma, grey.data(), literal.data(), p.width, p.height, literalHalfWidth);
            EXPECT_EQ(fastHalfWidth, literalHalfWidth);
            ASSERT_EQ(fast, literal);
        }
    }
}

// Estimated thresholds, and fixed ones low enough for long walks that meet.
TEST_P(FastPathRuns, HysteresisGivesTheLiteralEdges)
{
    const ThreadLimit limit(GetParam());
    for (const NamedPicture& named : EdgePictures()) {
        const SyntheticPicture& p = named.picture;
        const std::vector<uint8_t> grey = GreyOf(p);
        for (const float sigma : {1.0f, 2.5f}) {
            std::vector<uint8_t> magnitude(grey.size());
            int halfWidth = 0;
            // Both hysteresis versions read this one magnitude plane and half width, so a mismatch
            // below cannot come from the smoothing.
            DetectEdges(sigma, grey.data(), magnitude.data(), p.width, p.height, halfWidth, noProgress);
            for (const auto& [high, low] : {std::pair{3, 5}, std::pair{40, 10}, std::pair{0, 0}}) {
                SCOPED_TRACE(named.name + ", sigma " + std::to_string(sigma) + ", high " + std::to_string(high) +
                             ", low " + std::to_string(low));
                // The buffers start with different fillers, so a pixel that either version leaves
                // unwritten shows up as a difference, even if both skip it.
                std::vector<uint8_t> fast(grey.size(), 7), literal(grey.size(), 9);
                HysteresisThreshold(high, low, fast.data(), magnitude.data(), p.width, p.height, halfWidth,
                                    noProgress);
                literal::HysteresisThreshold(high, low, literal.data(), magnitude.data(), p.width, p.height,
                                             halfWidth, noProgress);
                ASSERT_EQ(fast, literal);
            }
        }
    }
}

TEST_P(FastPathRuns, VotesOfSuccessivePassesAreTheLiteralVotes)
{
    const ThreadLimit limit(GetParam());
    const std::vector<NamedPicture> pictures = {
        {"car 500x333", SmallCar(500, 333, 4, 1)},
        {"noise 211x150", fixtures::NoisePicture(211, 150, 8)},
        {"disc 500x200", Disc(500, 200)},
        // Over 100 000 edge pixels in the first pass: more lines than one
        // batch of 16-bit counts takes.
        {"noise 1000x400", fixtures::NoisePicture(1000, 400, 10)},
    };
    for (const NamedPicture& named : pictures) {
        const SyntheticPicture& p = named.picture;
        const std::vector<uint8_t> grey = GreyOf(p);
        const GradientPlanes planes = ComputeGradientPlanes(grey.data(), p.width, p.height);
        // The literal voter below is fed these same planes. They must be proved right first, or
        // both voters could agree on votes cast along wrong gradients.
        ASSERT_EQ(planes.gx, literal::GradientX(grey, p.width, p.height));
        ASSERT_EQ(planes.gv, literal::GradientV(grey, p.width, p.height));
        // One caster for all passes, as in the finder: its remembered lines
        // must serve later passes as well.
        VoteCaster caster(planes, p.width, p.height);
        std::vector<uint8_t> edges(grey.size()), magnitude(grey.size());
        for (float sigma = 1.0f; sigma <= 4.0f; sigma += 0.5f) {
            SCOPED_TRACE(named.name + ", sigma " + std::to_string(sigma));
            int halfWidth = 0;
            // Each pass overwrites the edges, and both voters then read the same ones. Only the
            // caster carries anything over from the previous sigma.
            EdgePass(sigma, grey.data(), edges.data(), magnitude.data(), p.width, p.height, halfWidth, noProgress);
            std::vector<uint8_t> fast(grey.size()), literal(grey.size());
            caster.CastVotes(edges.data(), fast.data());
            literal::CastVotes(edges.data(), planes.gx, planes.gv, literal.data(), p.width, p.height);
            ASSERT_EQ(fast, literal);
        }
    }
}

// The parameter is the thread limit, where 0 means one per core. The name generator turns 0 into
// AllCores and 3 into 3Threads, since test names must be unique and may hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Threads, FastPathRuns, ::testing::Values(0, 1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("AllCores") : std::to_string(info.param) + "Threads";
                         });

// A caster remembers its lines by run of rows; runs cut otherwise from one
// pass to the next must not mix them up.
TEST(FastPath, VotesStayLiteralWhenTheRunsChangeBetweenPasses)
{
    const SyntheticPicture p = SmallCar(500, 333, 4, 1);
    const std::vector<uint8_t> grey = GreyOf(p);
    const GradientPlanes planes = ComputeGradientPlanes(grey.data(), p.width, p.height);
    // The caster is built outside the loop and before a limit is set, so it outlives the changes
    // from 3 threads to 1 and then to 5.
    VoteCaster caster(planes, p.width, p.height);
    std::vector<uint8_t> edges(grey.size()), magnitude(grey.size());
    for (const auto& [sigma, threads] : {std::pair{1.0f, 3}, std::pair{1.5f, 1}, std::pair{2.0f, 5}}) {
        SCOPED_TRACE("sigma " + std::to_string(sigma) + ", " + std::to_string(threads) + " threads");
        // The guard ends with each iteration, so the limit is reset before the next one is set.
        const ThreadLimit limit(threads);
        int halfWidth = 0;
        EdgePass(sigma, grey.data(), edges.data(), magnitude.data(), p.width, p.height, halfWidth, noProgress);
        std::vector<uint8_t> fast(grey.size()), literal(grey.size());
        caster.CastVotes(edges.data(), fast.data());
        literal::CastVotes(edges.data(), planes.gx, planes.gv, literal.data(), p.width, p.height);
        ASSERT_EQ(fast, literal);
    }
}

// Wide enough for the vote band (w / 10) to reach the centre from the whole
// rim, so the counters near the centre pass 255.
TEST(FastPath, DiscVotesSaturate)
{
    // At width 500 the band is 50 pixels, more than the rim's radius of 40. The 160-pixel disc
    // used for the edge tests would give only 16, and its votes would stop short of the centre.
    const SyntheticPicture p = Disc(500, 200);
    const std::vector<uint8_t> grey = GreyOf(p);
    const GradientPlanes planes = ComputeGradientPlanes(grey.data(), p.width, p.height);
    std::vector<uint8_t> edges(grey.size()), magnitude(grey.size()), votes(grey.size());
    int halfWidth = 0;
    EdgePass(1.0f, grey.data(), edges.data(), magnitude.data(), p.width, p.height, halfWidth, noProgress);
    VoteCaster caster(planes, p.width, p.height);
    caster.CastVotes(edges.data(), votes.data());
    int strongest = 0;
    // Rounded gradient directions can carry lines slightly past the exact centre, so the strongest
    // of the 25 cells around (250, 100) counts.
    for (int y = p.height / 2 - 2; y <= p.height / 2 + 2; ++y)
        for (int x = p.width / 2 - 2; x <= p.width / 2 + 2; ++x)
            strongest = std::max<int>(strongest, votes[static_cast<size_t>(y) * p.width + x]);
    EXPECT_EQ(strongest, 255);
}

TEST(FastPath, ClustersAreTheLiteralClusters)
{
    struct Plane {
        std::string name;
        int w, h;
        std::vector<uint8_t> peaks;
    };
    std::vector<Plane> planes;
    // Sparse random peaks, dense enough for clusters to meet and for lone
    // seeds to be taken in by later ones.
    for (const int permille : {2, 20, 200}) {
        Plane plane{"random " + std::to_string(permille) + " per mille", 350, 230, {}};
        const SyntheticPicture noise = fixtures::NoisePicture(plane.w, plane.h, static_cast<uint32_t>(permille));
        // Integer scaling makes the density approximate. For 2 per mille only byte 0 passes, as
        // byte 1 already gives 3; for 20 the bytes 0 to 5 pass, and for 200 the bytes 0 to 51. The
        // strength comes from the next channel, and setting its lowest bit keeps a chosen peak
        // from being zero.
        for (size_t i = 0; i < static_cast<size_t>(plane.w) * plane.h; ++i)
            plane.peaks.push_back(noise.pixels[3 * i] * 1000 / 256 < permille ? noise.pixels[3 * i + 1] | 1 : 0);
        planes.push_back(plane);
    }
    // The peaks of real passes.
    const SyntheticPicture car = SmallCar(500, 333, 4, 1);
    const std::vector<uint8_t> grey = GreyOf(car);
    const GradientPlanes gradients = ComputeGradientPlanes(grey.data(), car.width, car.height);
    for (const float sigma : {1.0f, 2.5f}) {
        std::vector<uint8_t> edges(grey.size()), magnitude(grey.size()), votes(grey.size()), peaks(grey.size());
        int halfWidth = 0;
        EdgePass(sigma, grey.data(), edges.data(), magnitude.data(), car.width, car.height, halfWidth, noProgress);
        // The literal voter supplies the votes, so the input to the clusters does not depend on
        // the fast caster.
        literal::CastVotes(edges.data(), gradients.gx, gradients.gv, votes.data(), car.width, car.height);
        // Weak votes are cleared before sharpening: 49 becomes 0 and 50 stays.
        for (uint8_t& v : votes)
            v = v < 50 ? 0 : v;
        SharpenPeaks(votes.data(), peaks.data(), car.width, car.height);
        planes.push_back({"car pass sigma " + std::to_string(sigma), car.width, car.height, peaks});
    }
    for (Plane& plane : planes) {
        SCOPED_TRACE(plane.name);
        // The copy must be taken before the fast search, which gets the plane's own writable
        // bytes. A later copy would hand the literal search whatever the fast one had left.
        std::vector<uint8_t> literalPeaks = plane.peaks;
        const std::vector<Candidate> fast = FindClusters(plane.peaks.data(), plane.w, plane.h);
        const std::vector<Candidate> literal = literal::FindClusters(literalPeaks.data(), plane.w, plane.h);
        // Equal sizes are asserted, not just expected, because the loop below indexes both lists.
        // Comparing by index also demands the same order of candidates.
        ASSERT_EQ(fast.size(), literal.size());
        for (size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(fast[i].x, literal[i].x) << "candidate " << i;
            EXPECT_EQ(fast[i].y, literal[i].y) << "candidate " << i;
        }
        // The peaks left behind are part of the contract too: both searches must change their
        // input in the same way, or not at all.
        EXPECT_EQ(plane.peaks, literalPeaks);
    }
}

void ExpectSameAsLiteral(const SyntheticPicture& p, const literal::Result& literal)
{
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    const int count = FindWheels(p.pixels.data(), p.width, p.height, x, y, radius, halfWidth, noProgress);
    EXPECT_EQ(halfWidth, literal.gaussianHalfWidth);
    // A literal count of 2 is a pair only if both wheels were written. With count 2 and just the
    // first written, the fast finder must return something other than 2, and that wheel's circle
    // is still compared.
    const bool paired = literal.count == 2 && literal.written[0] && literal.written[1];
    EXPECT_EQ(count == 2, paired) << "fast " << count << ", literal " << literal.count;
    // Outside the case of 2 the counts must match exactly, so finding one wheel is told apart from
    // finding none.
    if (literal.count != 2) {
        EXPECT_EQ(count, literal.count);
    }
    for (int k = 0; k < 2; ++k) {
        // An unwritten literal wheel has no position or radius to compare against.
        if (!literal.written[k])
            continue;
        SCOPED_TRACE("wheel " + std::to_string(k));
        EXPECT_EQ(x[k], literal.wheelX[k]);
        EXPECT_EQ(y[k], literal.wheelY[k]);
        EXPECT_EQ(radius[k], literal.wheelRadius[k]);
    }
}

TEST(FastPath, FindWheelsGivesTheLiteralResult)
{
    std::vector<NamedPicture> pictures = {
        {"car 1000x667", SmallCar(1000, 667, 6, 1)},
        {"car 600x400", SmallCar(600, 400, 0, 0)},
        {"car 440x300", SmallCar(440, 300, 3, 2)},
        {"noise 480x320", fixtures::NoisePicture(480, 320, 9)},
    };
    fixtures::SyntheticCarOptions oneWheel;
    oneWheel.rightWheel = false;
    oneWheel.width = 700;
    oneWheel.height = 466;
    pictures.push_back({"one wheel 700x466", fixtures::MakeSyntheticCar(oneWheel)});
    for (const NamedPicture& named : pictures) {
        const SyntheticPicture& p = named.picture;
        // The reference is computed once per picture and reused for each thread limit, so the fast
        // results must also agree with one another. In the trace, 0 threads stands for one per
        // core.
        const literal::Result literal = literal::FindWheels(p.pixels.data(), p.width, p.height);
        for (const int threads : {1, 3, 0}) {
            SCOPED_TRACE(named.name + ", " + std::to_string(threads) + " threads");
            const ThreadLimit limit(threads);
            ExpectSameAsLiteral(p, literal);
        }
    }
}

}  // namespace
}  // namespace korvane
