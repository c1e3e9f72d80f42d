// WebP photos as browsers and messaging apps save them: lossless ones open
// as the PNG of the same picture does, lossy ones close to it; upright by
// their EXIF chunk, alpha laid over white, an animation's first frame on its
// canvas; cut-off, tiny and hugely claimed files refused.
#include "picture_io/photo_loader.h"
#include "picture_io/pixel_rows.h"

#include "tests/picture_io/webp_samples.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace korvane {
namespace {

using samples::Bytes;
using Bgr = std::array<int, 3>;

// Builds photo files in memory, loads them under a chosen name and compares the refusal, size and
// pixels that come back. Pictures start as byte vectors, blue-green-red and bottom row first, are
// coded by the samples helpers and go through Load. PixelAt and ExpectQuarters read the result
// with y counted from the top, so the builders and the readers must agree on the row order. Tests
// that read pixels first assert that there was no refusal and that the size is right, since the
// indexing itself checks nothing.
LoadedPhoto Load(const std::string& name, const Bytes& file)
{
    return LoadPhotoMemory(name, file.data(), file.size());
}

Bytes Png(const Bytes& bgr, int width, int height)
{
    // The pitch is width * 3 because the vector's rows carry no padding, and the final FALSE says
    // that the bottom row comes first. FreeImage takes a non-const pointer but copies the bits, so
    // the cast does not let it change the caller's picture.
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(const_cast<BYTE*>(bgr.data()), width, height, width * 3, 24,
                                                    FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    return samples::SaveWithFreeImage(bitmap, FIF_PNG, PNG_DEFAULT);
}

// Pixels of `bytesPerPixel` bytes, bottom row first, each the colour
// `colourAt(x, y)` gives, y counted from the top.
template <typename ColourAt>
Bytes Picture(int width, int height, int bytesPerPixel, ColourAt colourAt)
{
    Bytes pixels;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            // Row 0 asks for the lowest y: with a height of 4 the rows are filled from y = 3, 2,
            // 1, 0.
            const auto colour = colourAt(x, height - 1 - row);
            // The colour needs at least bytesPerPixel entries, and a Bgr's ints are narrowed to
            // bytes here, so they must lie within 0 to 255.
            pixels.insert(pixels.end(), colour.begin(), colour.begin() + bytesPerPixel);
        }
    return pixels;
}

// Four flat quarters, blue-green-red: top left, top right, bottom left, bottom right.
using Quarters = std::array<Bgr, 4>;
// The shades are uneven on purpose of the checks: red with its outer channels swapped is {220, 30,
// 30}, which is not blue, so a wrong channel order cannot pass for another quarter.
const Bgr red{30, 30, 220};
const Bgr green{40, 200, 30};
const Bgr blue{220, 40, 30};
const Bgr yellow{40, 220, 230};

Bytes QuartersPicture(int width, int height, const Quarters& quarters)
{
    return Picture(width, height, 3, [&](int x, int y) {
        // The lower half adds 2 and the right half 1, giving the order of Quarters: in 600 x 260,
        // the point (450, 200) has index 3, bottom right.
        return quarters[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
    });
}

// The working picture's pixel (x, y), y counted from the top.
Bgr PixelAt(const LoadedPhoto& photo, int x, int y)
{
    // Rows are stored bottom first without padding, so y is flipped: in 600 x 260, the top left
    // pixel starts at byte 259 * 600 * 3 = 466200. The cast comes first so that the product is
    // worked out in size_t. A point outside the picture is not caught.
    const size_t at = (static_cast<size_t>(photo.height - 1 - y) * photo.width + x) * 3;
    return {photo.pixels[at], photo.pixels[at + 1], photo.pixels[at + 2]};
}

void ExpectQuarters(const LoadedPhoto& photo, const Quarters& expected)
{
    // Must precede the PixelAt calls, which would read past a short vector. A failure here leaves
    // this helper only; the calling test goes on.
    ASSERT_EQ(photo.pixels.size(), static_cast<size_t>(photo.width) * photo.height * 3);
    // Samples the middle of each quarter, far from the edges: x 150 and 450, y 65 and 195 for 600
    // x 260.
    EXPECT_EQ(PixelAt(photo, photo.width / 4, photo.height / 4), expected[0]) << "top left";
    EXPECT_EQ(PixelAt(photo, photo.width * 3 / 4, photo.height / 4), expected[1]) << "top right";
    EXPECT_EQ(PixelAt(photo, photo.width / 4, photo.height * 3 / 4), expected[2]) << "bottom left";
    EXPECT_EQ(PixelAt(photo, photo.width * 3 / 4, photo.height * 3 / 4), expected[3]) << "bottom right";
}

// The PNG goes through the same loader and serves as the reference, so the expected pixels need
// not be worked out here, even where the picture is fitted. A row of 503 pixels takes 1509 bytes,
// which is not a multiple of four, so padding left in the result would show.
TEST(WebpPhoto, LosslessOpensExactlyAsThePngOfTheSamePicture)
{
    // 503 wide: FreeImage pads its rows; 1201 x 450 is fitted.
    for (const auto& [width, height] : {std::pair{503, 201}, std::pair{1201, 450}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Bytes pixels = samples::PatternPixels(width, height);
        const LoadedPhoto png = Load("car.png", Png(pixels, width, height));
        ASSERT_EQ(png.refusal, PhotoRefusal::none);
        const Bytes webp = samples::Webp(pixels, width, height, 24, true);
        // The capitals check that the extension is matched without regard to case.
        for (const std::string name : {"car.webp", "CAR.WEBP"}) {
            SCOPED_TRACE(name);
            const LoadedPhoto photo = Load(name, webp);
            ASSERT_EQ(photo.refusal, PhotoRefusal::none);
            EXPECT_EQ(photo.width, png.width);
            EXPECT_EQ(photo.height, png.height);
            EXPECT_EQ(photo.pixels, png.pixels);
        }
    }
}

TEST(WebpPhoto, LossyOpensCloseToThePngOfTheSamePicture)
{
    // A smooth picture, as photos mostly are: lossy coding at quality 90
    // moves its levels by 6 at most, by 1 on average, here.
    constexpr int width = 640;
    constexpr int height = 320;
    constexpr int largestDifference = 8;
    constexpr double largestMeanDifference = 1.5;
    // Blue rises from left to right, green from top to bottom and red along the diagonal from 64
    // to 191, so each channel changes slowly and differently.
    const Bytes pixels = Picture(width, height, 3, [](int x, int y) {
        return std::array<uint8_t, 3>{static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height),
                                      static_cast<uint8_t>(64 + (x + y) * 128 / (width + height))};
    });
    const LoadedPhoto png = Load("car.png", Png(pixels, width, height));
    const LoadedPhoto photo = Load("car.webp", samples::Webp(pixels, width, height, 24, false));
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    ASSERT_EQ(photo.width, width);
    ASSERT_EQ(photo.height, height);
    // The loop below indexes both vectors with one counter, so their lengths must match first.
    ASSERT_EQ(photo.pixels.size(), png.pixels.size());
    int largest = 0;
    double total = 0;
    for (size_t i = 0; i < photo.pixels.size(); ++i) {
        const int difference = std::abs(photo.pixels[i] - png.pixels[i]);
        largest = std::max(largest, difference);
        total += difference;
    }
    // The two limits catch different faults: a few badly wrong bytes break the first, while every
    // byte being off by 3 passes it and breaks the second. The mean is taken per byte, not per
    // pixel.
    EXPECT_LE(largest, largestDifference);
    EXPECT_LE(total / static_cast<double>(photo.pixels.size()), largestMeanDifference);
}

// The EXIF chunk's orientation gives the upright picture; the stored
// quarters red, green / blue, yellow come out as the table says.
struct TurnCase {
    int orientation;
    bool bigEndian;
    bool exifName;  // the chunk begins with "Exif\0\0", as some writers keep it
    // The sides before turning. The quarter turns store 260 x 600, so each case comes out as 600 x
    // 260.
    int storedWidth;
    int storedHeight;
    Quarters upright;
};

TEST(WebpPhoto, StandsAsItsExifOrientationSays)
{
    const Quarters stored{red, green, blue, yellow};
    // For orientation 6 the stored left column, red over blue, becomes the top row read from blue
    // to red, and the right column, green over yellow, becomes the bottom row, yellow then green.
    const TurnCase cases[] = {
        {1, false, false, 600, 260, {red, green, blue, yellow}},
        {2, false, false, 600, 260, {green, red, yellow, blue}},  // mirrored left to right
        {3, true, false, 600, 260, {yellow, blue, green, red}},   // a half turn
        {6, true, true, 260, 600, {blue, red, yellow, green}},    // a quarter turn clockwise
        {8, false, true, 260, 600, {green, yellow, red, blue}},   // a quarter turn anticlockwise
    };
    for (const TurnCase& turn : cases) {
        SCOPED_TRACE("orientation " + std::to_string(turn.orientation));
        const Bytes image =
            samples::Webp(QuartersPicture(turn.storedWidth, turn.storedHeight, stored), turn.storedWidth,
                          turn.storedHeight, 24, true);
        Bytes exif = samples::WebpExifChunk(turn.orientation, turn.bigEndian);
        if (turn.exifName) {
            // A chunk opens with 8 bytes, its four-letter name and its size. They are dropped and
            // the data is wrapped again, because the six bytes put in front change the size.
            const Bytes data(exif.begin() + 8, exif.end() - static_cast<long>(exif.size() % 2));
            Bytes named{'E', 'x', 'i', 'f', 0, 0};
            named.insert(named.end(), data.begin(), data.end());
            exif = samples::WebpChunk("EXIF", named);
        }
        // The canvas is given with the stored sides, 260 x 600 for a quarter turn, as the turn
        // applies only after decoding.
        const Bytes webp = samples::ExtendedWebp(image, samples::webp_flags::exif, turn.storedWidth,
                                                 turn.storedHeight, {}, exif);
        const LoadedPhoto photo = Load("car.webp", webp);
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.width, 600);
        EXPECT_EQ(photo.height, 260);
        ExpectQuarters(photo, turn.upright);
    }
}

// Opaque red on the left, blue at half opacity in the middle, nothing on the right.
Bytes ThirdsWithAlpha(int width, int height)
{
    return Picture(width, height, 4, [&](int x, int) {
        // With a width of 600, x from 0 to 199 gives 0, 200 to 399 gives 1, and the rest 2. The
        // clear third is stored as black, so ignoring its alpha would show black instead of white.
        const int third = x * 3 / width;
        return third == 0 ? std::array<uint8_t, 4>{30, 30, 220, 255}
               : third == 1 ? std::array<uint8_t, 4>{220, 40, 30, 128}
                            : std::array<uint8_t, 4>{0, 0, 0, 0};
    });
}

TEST(WebpPhoto, LaysAlphaOverWhite)
{
    constexpr int width = 600;
    constexpr int height = 240;
    // The expected blend comes from OverWhite, so this checks that alpha reaches the right
    // channels, not the function's own rounding.
    const Bgr halfBlue{OverWhite(220, 128), OverWhite(40, 128), OverWhite(30, 128)};
    // Lossy colour comes back within a few levels at the middle of a flat third.
    for (const bool lossless : {true, false}) {
        SCOPED_TRACE(lossless ? "lossless" : "lossy, with a separate alpha chunk");
        const int tolerance = lossless ? 0 : 6;
        const LoadedPhoto photo = Load("car.webp", samples::Webp(ThirdsWithAlpha(width, height), width, height, 32, lossless));
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        ASSERT_EQ(photo.width, width);
        ASSERT_EQ(photo.height, height);
        // Samples x = 100, 300 and 500, the middles of the thirds, since lossy coding may mix
        // colours at their borders.
        const std::pair<int, Bgr> expected[] = {{width / 6, red}, {width / 2, halfBlue}, {width * 5 / 6, {255, 255, 255}}};
        for (const auto& [x, colour] : expected)
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(PixelAt(photo, x, height / 2)[channel], colour[channel], tolerance) << "x " << x;
    }
}

TEST(WebpPhoto, OfAnAnimationTheFirstFrameOpensOnItsCanvas)
{
    constexpr int width = 600;
    constexpr int height = 300;
    const auto flat = [](int frameWidth, int frameHeight, const Bgr& colour) {
        return samples::Webp(Picture(frameWidth, frameHeight, 3, [&](int, int) { return colour; }), frameWidth,
                             frameHeight, 24, true);
    };
    // Covers the whole canvas, so if it were drawn as the second frame it would hide the red one
    // and the white around it.
    const Bytes wholeBlue = samples::WebpFrame(0, 0, width, height, flat(width, height, blue));

    const Bytes inPart = samples::AnimatedWebp(width, height, [&] {
        // Covers x from 100 to 399 and y from 50 to 249, which sets the corner points checked
        // below.
        Bytes frames = samples::WebpFrame(100, 50, 300, 200, flat(300, 200, red));
        frames.insert(frames.end(), wholeBlue.begin(), wholeBlue.end());
        return frames;
    }());
    LoadedPhoto photo = Load("car.webp", inPart);
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    ASSERT_EQ(photo.width, width);
    ASSERT_EQ(photo.height, height);
    EXPECT_EQ(PixelAt(photo, 100, 50), red) << "the frame's top left corner";
    EXPECT_EQ(PixelAt(photo, 399, 249), red) << "its bottom right corner";
    // The first four points lie one pixel outside each side of the frame, so a shift by a single
    // pixel is noticed.
    for (const auto& [x, y] : {std::pair{99, 50}, std::pair{100, 49}, std::pair{400, 249}, std::pair{399, 250},
                               std::pair{0, 0}, std::pair{width - 1, height - 1}})
        EXPECT_EQ(PixelAt(photo, x, y), (Bgr{255, 255, 255})) << "around the frame: " << x << ", " << y;

    Bytes whole = wholeBlue;
    // The sizes are now reversed: a small red frame follows the full blue one. Drawn over it, red
    // would reach (299, 199) and show at (10, 10).
    const Bytes second = samples::WebpFrame(0, 0, 300, 200, flat(300, 200, red));
    whole.insert(whole.end(), second.begin(), second.end());
    photo = Load("car.webp", samples::AnimatedWebp(width, height, whole));
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(PixelAt(photo, 10, 10), blue);
    EXPECT_EQ(PixelAt(photo, width - 1, height - 1), blue);
}

// The lossless header's sides (14 bits each, less one) changed: the file
// claims what no decoder should set out to hold.
Bytes LosslessClaiming(Bytes webp, uint32_t width, uint32_t height)
{
    const size_t header = 21;  // "RIFF", size, "WEBP", "VP8L", size, the signature byte
    // Width less one takes the low 14 bits and height less one the next 14: 16000 x 300 gives
    // 15999 | 299 << 14 = 4914815. Sides must be 1 to 16384 to fit.
    const uint32_t bits = (width - 1) | (height - 1) << 14;
    // Writes the 28 bits lowest byte first. The fourth byte takes only its lower half from them
    // and keeps its upper half, which holds the header's alpha and version bits.
    for (int i = 0; i < 4; ++i)
        webp[header + i] = static_cast<uint8_t>((i < 3 ? bits >> (8 * i) : (bits >> 24) | (webp[header + 3] & 0xF0)));
    return webp;
}

TEST(WebpPhoto, RefusesDamagedTinyAndHugelyClaimedFiles)
{
    const Bytes webp = samples::Webp(QuartersPicture(600, 260, {red, green, blue, yellow}), 600, 260, 24, true);
    const Bytes lossy = samples::Webp(QuartersPicture(600, 260, {red, green, blue, yellow}), 600, 260, 24, false);
    const Bytes tiny = samples::Webp(QuartersPicture(320, 120, {red, green, blue, yellow}), 320, 120, 24, true);
    // LosslessClaiming writes at fixed offsets, which are right only if the VP8L chunk comes
    // straight after the 12-byte file header.
    ASSERT_EQ(std::string(webp.begin() + 12, webp.begin() + 16), "VP8L");
    const Bytes frame = samples::WebpFrame(0, 0, 600, 260, webp);
    // Each fault has its own refusal. The claimed sizes expect a refusal about size though the
    // data holds only 600 x 260, so the header's sides have to count before the pixels do. The
    // frame off its canvas is 260 high on 259 rows, too tall by one.
    const struct {
        const char* what;
        Bytes file;
        PhotoRefusal refusal;
    } cases[] = {
        {"cut in its header", samples::Cut(webp, 20), PhotoRefusal::unreadable},
        {"cut in half", samples::Cut(webp, webp.size() / 2), PhotoRefusal::unreadable},
        {"last bytes missing", samples::Cut(webp, webp.size() - 16), PhotoRefusal::unreadable},
        {"lossy, last bytes missing", samples::Cut(lossy, lossy.size() - 16), PhotoRefusal::unreadable},
        {"only the start", samples::OtherFormatStart("WebP"), PhotoRefusal::unreadable},
        {"320 x 120", tiny, PhotoRefusal::tooSmall},
        {"claims 16000 x 16000", LosslessClaiming(webp, 16000, 16000), PhotoRefusal::tooLarge},
        {"claims 16000 x 300", LosslessClaiming(webp, 16000, 300), PhotoRefusal::fitsTooSmall},
        {"canvas other than its image", samples::ExtendedWebp(webp, 0, 700, 260, {}), PhotoRefusal::unreadable},
        {"animation on a canvas of 20000 x 20000", samples::AnimatedWebp(20000, 20000, frame), PhotoRefusal::tooLarge},
        {"frame off its canvas", samples::AnimatedWebp(600, 259, frame), PhotoRefusal::unreadable},
        {"animation without frames", samples::AnimatedWebp(600, 260, {}), PhotoRefusal::unreadable},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        const LoadedPhoto photo = Load("car.webp", refused.file);
        EXPECT_EQ(photo.refusal, refused.refusal);
        // A refused photo hands over no pixels, even where part of the picture could have been
        // decoded.
        EXPECT_TRUE(photo.pixels.empty());
    }
}

// The name still decides the format, as for the others.
TEST(WebpPhoto, UnderAnotherFormatsNameIsRefusedForItsName)
{
    // A sound file, so the refusals below can come only from the name. In "car.webp.jpg" the last
    // extension counts.
    const Bytes webp = samples::Webp(samples::PatternPixels(600, 260), 600, 260, 24, false);
    EXPECT_EQ(Load("car.jpg", webp).refusal, PhotoRefusal::namedAsAnotherFormat);
    EXPECT_EQ(Load("car.png", webp).refusal, PhotoRefusal::namedAsAnotherFormat);
    EXPECT_EQ(Load("car.webp.jpg", webp).refusal, PhotoRefusal::namedAsAnotherFormat);
    // The reverse case: JPEG data under a WebP name is refused too, not opened by its content.
    const Bytes jpeg = samples::Jpeg(samples::PatternPixels(600, 260), 600, 260);
    EXPECT_EQ(Load("car.webp", jpeg).refusal, PhotoRefusal::namedAsAnotherFormat);
}

}  // namespace
}  // namespace korvane
