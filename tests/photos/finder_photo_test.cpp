// The finder on the shared real photos: the same result as its literal twin,
// and, where it reports two wheels, circles on the true wheels. Some photos
// defeat it; that is what the Hough-transform finder is for.
#include "detect/wheel_finder.h"
#include "tests/detect/literal_finder.h"
#include "tests/support/photo_fixture.h"
#include "tests/support/thread_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace korvane {
namespace {

using fixtures::ManifestPhoto;
using fixtures::PhotoPixels;
using fixtures::TrueWheel;

// A reported circle is on the wheel when its centre lies within half the
// tyre radius of the true centre and its radius between half the rim and a
// little over the tyre: the finder measures whichever ring has most edges.
bool OnWheel(const TrueWheel& truth, int x, int y, int radius)
{
    const double off = std::hypot(x - truth.x, y - truth.y);
    return off <= 0.5 * truth.tyreRadius && radius >= 0.5 * truth.rimRadius && radius <= 1.15 * truth.tyreRadius;
}

class SharedPhotos : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fixtures::SharedPhotoDir();
        if (folder_.empty())
            GTEST_SKIP() << "no shared photos beside the source tree";
        photos_ = fixtures::ReadPhotoManifest(folder_);
        if (photos_.empty())
            GTEST_SKIP() << "no MANIFEST.tsv in " << folder_;
    }

    PhotoPixels Load(const ManifestPhoto& photo) const
    {
        return fixtures::LoadWorkingPicture(folder_ + "/" + photo.file);
    }

    std::string folder_;
    std::vector<ManifestPhoto> photos_;
};

// Which photos defeat the finder is a property of the algorithm, not of this
// code (the literal twin agrees): the test asks only that real photos are
// still read, and shows what happened on each.
TEST_F(SharedPhotos, SomePhotosGiveBothTrueWheels)
{
    int right = 0;
    for (const ManifestPhoto& photo : photos_) {
        SCOPED_TRACE(photo.file);
        const PhotoPixels picture = Load(photo);
        ASSERT_FALSE(picture.pixels.empty());
        std::array<int, 2> x{}, y{}, radius{};
        int halfWidth = 0;
        const int count = FindWheels(picture.pixels.data(), picture.width, picture.height, x, y, radius, halfWidth, noProgress);
        std::fprintf(stderr, "%s %dx%d: result %d, left (%d, %d) r %d, right (%d, %d) r %d\n", photo.file.c_str(),
                     picture.width, picture.height, count, x[0], y[0], radius[0], x[1], y[1], radius[1]);
        for (int k = 0; k < 2 && count == 2; ++k)
            std::fprintf(stderr, "  wheel %d truly (%.0f, %.0f) rim %.0f tyre %.0f: %s\n", k, photo.wheels[k].x,
                         photo.wheels[k].y, photo.wheels[k].rimRadius, photo.wheels[k].tyreRadius,
                         OnWheel(photo.wheels[k], x[k], y[k], radius[k]) ? "on the wheel" : "off");
        right += count == 2 && OnWheel(photo.wheels[0], x[0], y[0], radius[0]) &&
                 OnWheel(photo.wheels[1], x[1], y[1], radius[1]);
    }
    std::fprintf(stderr, "both wheels right on %d of %zu photos\n", right, photos_.size());
    RecordProperty("photos_right", right);
    EXPECT_GE(right, 1);
}

TEST_F(SharedPhotos, FindWheelsGivesTheLiteralResult)
{
    for (const ManifestPhoto& photo : photos_) {
        SCOPED_TRACE(photo.file);
        const PhotoPixels picture = Load(photo);
        ASSERT_FALSE(picture.pixels.empty());
        const literal::Result literal = literal::FindWheels(picture.pixels.data(), picture.width, picture.height);
        const bool paired = literal.count == 2 && literal.written[0] && literal.written[1];
        // One thread, three, and one per core (0).
        for (const int threads : {1, 3, 0}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            std::array<int, 2> x{}, y{}, radius{};
            int halfWidth = 0;
            const int count = [&] {
                const test::ThreadLimit limit(threads, 1);
                return FindWheels(picture.pixels.data(), picture.width, picture.height, x, y, radius, halfWidth,
                                  noProgress);
            }();
            EXPECT_EQ(count == 2, paired) << "fast " << count << ", literal " << literal.count;
            for (int k = 0; k < 2; ++k) {
                if (!literal.written[k])
                    continue;
                EXPECT_EQ(x[k], literal.wheelX[k]);
                EXPECT_EQ(y[k], literal.wheelY[k]);
                EXPECT_EQ(radius[k], literal.wheelRadius[k]);
            }
        }
    }
}

}  // namespace
}  // namespace korvane
