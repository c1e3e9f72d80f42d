// The shared real photos that carry a colour profile (an sRGB one) open
// byte for byte as they would without it: the wheel tables and the flows
// rest on those bytes.
#include "picture_io/jpeg_markers.h"
#include "picture_io/photo_colours.h"
#include "picture_io/photo_loader.h"
#include "tests/picture_io/colour_profiles.h"
#include "tests/picture_io/test_files.h"
#include "tests/support/photo_fixture.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(SharedPhotoProfiles, SrgbProfilesLeaveThePixelsAsTheyWere)
{
    int withProfile = 0;
    for (const std::string& path : fixtures::SharedPhotoFiles()) {
        const samples::Bytes file = testfiles::ReadFile(path);
        if (ReadJpegIccProfile(file.data(), file.size(), maxColourProfileBytes).empty())
            continue;
        SCOPED_TRACE(path);
        ++withProfile;
        const samples::Bytes without = samples::WithoutIccChunks(file);
        ASSERT_LT(without.size(), file.size());
        const LoadedPhoto photo = LoadPhotoMemory(path, file.data(), file.size());
        const LoadedPhoto plain = LoadPhotoMemory(path, without.data(), without.size());
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.pixels, plain.pixels);
    }
    if (withProfile == 0)
        GTEST_SKIP() << "no shared photo with a colour profile";
}

}  // namespace
}  // namespace korvane
