// Phone photos stand upright: the EXIF orientation read from the file, the
// eight turns, and shared photos tagged 3, 6 and 8 against a literal twin.
#include "picture_io/jpeg_markers.h"
#include "picture_io/orientation.h"
#include "picture_io/photo_loader.h"
#include "picture_io/resample.h"

#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/test_files.h"
#include "tests/support/photo_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using samples::Bytes;

using samples::ExifSegment;

Bytes Tagged(Bytes jpeg, const Bytes& segment)
{
    return samples::WithSegment(std::move(jpeg), segment);
}

TEST(ExifOrientation, IsReadInEitherByteOrderAndOtherwiseOne)
{
    const Bytes jpeg = samples::Jpeg(samples::PatternPixels(16, 8), 16, 8);
    struct Case {
        const char* what;
        Bytes file;
        int orientation;
    };
    const Case cases[] = {
        {"none", jpeg, 1},
        {"big-endian 6", Tagged(jpeg, ExifSegment(0x0112, 3, 6, true)), 6},
        {"little-endian 8", Tagged(jpeg, ExifSegment(0x0112, 3, 8, false)), 8},
        {"little-endian 3", Tagged(jpeg, ExifSegment(0x0112, 3, 3, false)), 3},
        {"out of range", Tagged(jpeg, ExifSegment(0x0112, 3, 9, true)), 1},
        {"zero", Tagged(jpeg, ExifSegment(0x0112, 3, 0, true)), 1},
        {"not a SHORT", Tagged(jpeg, ExifSegment(0x0112, 4, 6, true)), 1},
        {"another tag", Tagged(jpeg, ExifSegment(0x0110, 3, 6, true)), 1},
        {"cut inside the directory", samples::Cut(Tagged(jpeg, ExifSegment(0x0112, 3, 6, true)), 24), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadExifOrientation(c.file.data(), c.file.size()), c.orientation);
    }
}

// The decoder library's own metadata readers never see EXIF, colour
// profile or IPTC segments (a malformed EXIF one crashed them); the
// application segments the JPEG decoder reads, APP0 and APP14, stay.
TEST(JpegMetadata, IsLeftOutBeforeTheDecoderAndThePixelsStayTheSame)
{
    const Bytes jpeg = samples::Jpeg(samples::PatternPixels(600, 300), 600, 300);
    const Bytes profile = {0xFF, 0xE2, 0, 6, 'I', 'C', 'C', 0};
    const Bytes adobe = {0xFF, 0xEE, 0, 4, 'A', 'd'};
    const Bytes withMetadata = Tagged(Tagged(Tagged(jpeg, adobe), profile), ExifSegment(0x0112, 3, 1, true));
    const Bytes stripped = WithoutMetadataSegments(withMetadata.data(), withMetadata.size());
    EXPECT_TRUE(stripped == Tagged(jpeg, adobe));
    EXPECT_TRUE(WithoutMetadataSegments(jpeg.data(), jpeg.size()).empty());

    const LoadedPhoto plain = LoadPhotoMemory("car.jpg", jpeg.data(), jpeg.size());
    const LoadedPhoto tagged = LoadPhotoMemory("car.jpg", withMetadata.data(), withMetadata.size());
    ASSERT_EQ(plain.refusal, PhotoRefusal::none);
    ASSERT_EQ(tagged.refusal, PhotoRefusal::none);
    EXPECT_TRUE(plain.pixels == tagged.pixels);
}

// Stored (top row first):  A B C
//                          D E F
TEST(TurnUpright, EachOrientationShowsTheStoredPixelsWhereExifSays)
{
    struct Case {
        int orientation;
        int width;
        const char* rows;  // upright, top row first
    };
    const Case cases[] = {{1, 3, "ABCDEF"}, {2, 3, "CBAFED"}, {3, 3, "FEDCBA"}, {4, 3, "DEFABC"},
                          {5, 2, "ADBECF"}, {6, 2, "DAEBFC"}, {7, 2, "FCEBDA"}, {8, 2, "CFBEAD"}};
    // Bottom row first in memory: D E F, then A B C; each pixel its letter three times.
    Bytes stored;
    for (const char letter : std::string("DEFABC"))
        stored.insert(stored.end(), 3, static_cast<uint8_t>(letter));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const Bytes upright = TurnUpright(stored, 3, 2, c.orientation);
        const int height = 6 / c.width;
        std::string seen;
        for (int row = height - 1; row >= 0; --row)
            for (int x = 0; x < c.width; ++x)
                seen += static_cast<char>(upright[(static_cast<size_t>(row) * c.width + x) * 3]);
        EXPECT_EQ(seen, c.rows);
        EXPECT_EQ(SwapsSides(c.orientation), c.width == 2);
    }
}

// A literal twin of the turn: walks the stored picture and puts each pixel
// where the orientation sends it, in bottom-first rows.
Bytes TurnedLiterally(const fixtures::PhotoPixels& photo, int orientation, int& width, int& height)
{
    const int W = photo.width;
    const int H = photo.height;
    const bool sideways = orientation >= 5;
    width = sideways ? H : W;
    height = sideways ? W : H;
    Bytes turned(photo.pixels.size());
    for (int storedRow = 0; storedRow < H; ++storedRow)
        for (int x = 0; x < W; ++x) {
            const int y = H - 1 - storedRow;  // from the top
            int X = x, Y = y;
            if (orientation == 3)
                X = W - 1 - x, Y = H - 1 - y;
            else if (orientation == 6)
                X = H - 1 - y, Y = x;
            else if (orientation == 8)
                X = y, Y = W - 1 - x;
            const size_t from = (static_cast<size_t>(storedRow) * W + x) * 3;
            const size_t to = (static_cast<size_t>(height - 1 - Y) * width + X) * 3;
            std::copy(photo.pixels.begin() + from, photo.pixels.begin() + from + 3, turned.begin() + to);
        }
    return turned;
}

TEST(ExifOrientation, SharedPhotosTaggedThreeSixAndEightArriveUpright)
{
    const std::string folder = fixtures::SharedPhotoDir();
    if (folder.empty())
        GTEST_SKIP() << "no shared photos beside the project";
    const std::string path = folder + "/car05.jpg";
    const Bytes file = testfiles::ReadFile(path);
    const std::optional<fixtures::PhotoPixels> decoded = fixtures::LoadPhotoPixels(path);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(ReadExifOrientation(file.data(), file.size()), 1);
    for (const int orientation : {3, 6, 8}) {
        SCOPED_TRACE(orientation);
        const Bytes tagged = Tagged(file, ExifSegment(0x0112, 3, static_cast<uint16_t>(orientation), orientation != 6));
        const LoadedPhoto photo = LoadPhotoMemory("car05.jpg", tagged.data(), tagged.size());
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);

        int width = 0, height = 0;
        const Bytes turned = TurnedLiterally(*decoded, orientation, width, height);
        const FittedSize fitted = FitPhotoSize(width, height);
        ASSERT_EQ(photo.width, fitted.width);
        ASSERT_EQ(photo.height, fitted.height);
        Bytes expected(static_cast<size_t>(fitted.width) * fitted.height * 3);
        ASSERT_TRUE(ResamplePixels(turned.data(), width, height, expected.data(), fitted.width, fitted.height));
        EXPECT_TRUE(photo.pixels == expected);
    }
}

// The size checks see the upright picture: 600 x 400 stored, 400 x 600
// shown, is too narrow.
TEST(ExifOrientation, SizeChecksSeeTheUprightPicture)
{
    const Bytes jpeg = samples::Jpeg(samples::PatternPixels(600, 400), 600, 400);
    const Bytes turned = Tagged(jpeg, ExifSegment(0x0112, 3, 6, true));
    const Bytes halfTurned = Tagged(jpeg, ExifSegment(0x0112, 3, 3, true));
    EXPECT_EQ(LoadPhotoMemory("car.jpg", turned.data(), turned.size()).refusal, PhotoRefusal::tooSmall);
    EXPECT_EQ(LoadPhotoMemory("car.jpg", halfTurned.data(), halfTurned.size()).refusal, PhotoRefusal::none);

    // 1003 x 501 fits to 1000 x 499; upright, 501 x 1003 would fit under 500 wide.
    const Bytes wide = samples::Jpeg(samples::PatternPixels(1003, 501), 1003, 501);
    const Bytes wideTurned = Tagged(wide, ExifSegment(0x0112, 3, 6, true));
    EXPECT_EQ(LoadPhotoMemory("car.jpg", wide.data(), wide.size()).refusal, PhotoRefusal::none);
    EXPECT_EQ(LoadPhotoMemory("car.jpg", wideTurned.data(), wideTurned.size()).refusal, PhotoRefusal::fitsTooSmall);
}

}  // namespace
}  // namespace korvane
