// A photo's colours brought to sRGB: the conversion against colours worked
// out by hand, the sRGB profiles that must leave every byte as it was, the
// profiles that are ignored, and the budget of Little CMS's memory.
#include "picture_io/colour_context.h"
#include "picture_io/photo_colours.h"

#include "tests/picture_io/colour_profiles.h"

#include <gtest/gtest.h>
#include <lcms2_plugin.h>

#include <functional>

namespace korvane {
namespace {

using samples::Bytes;
using samples::Curve;

// Red, green, blue; the working picture holds them blue first.
using Rgb = std::array<int, 3>;

Bytes AsBgr(const std::vector<Rgb>& colours)
{
    Bytes bgr;
    for (const Rgb& c : colours)
        bgr.insert(bgr.end(), {static_cast<uint8_t>(c[2]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[0])});
    return bgr;
}

// Saturated colours of a car's paint, a skin tone, greys, black and white.
const std::vector<Rgb> testColours = {{200, 60, 50}, {255, 0, 0},   {60, 180, 70},  {40, 50, 170},   {230, 200, 40},
                                      {210, 160, 140}, {0, 0, 0},   {128, 128, 128}, {255, 255, 255}, {20, 10, 5}};

struct ConversionCase {
    const char* what;
    samples::Primaries primaries;
    Curve curve;
    std::function<PhotoColours()> colours;
};

std::ostream& operator<<(std::ostream& out, const ConversionCase& c)
{
    return out << c.what;
}

class ConvertedColours : public testing::TestWithParam<ConversionCase> {};

// Little CMS works on the bytes in fixed point (and the profile stores its
// matrix as 16.16 fixed-point numbers): a level either way of the exact value.
constexpr int conversionTolerance = 1;

TEST_P(ConvertedColours, MatchTheColoursWorkedOutByHand)
{
    const ConversionCase& c = GetParam();
    Bytes pixels = AsBgr(testColours);
    ASSERT_TRUE(ConvertToSrgb(pixels, c.colours()));
    bool anyMoved = false;
    for (size_t i = 0; i < testColours.size(); ++i) {
        const Rgb expected = samples::ToSrgbByHand(c.primaries, c.curve, testColours[i]);
        const Rgb got = {pixels[i * 3 + 2], pixels[i * 3 + 1], pixels[i * 3]};
        SCOPED_TRACE(testing::Message() << "colour " << testColours[i][0] << "," << testColours[i][1] << ","
                                        << testColours[i][2] << " -> " << got[0] << "," << got[1] << "," << got[2]);
        for (size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(got[channel], expected[channel], conversionTolerance);
        anyMoved = anyMoved || std::abs(got[0] - testColours[i][0]) > 4;
    }
    EXPECT_TRUE(anyMoved) << "the space is too close to sRGB to show the conversion";
}

// The paint red of a P3 photo is a deeper red in sRGB: more red, less green and blue.
TEST(ConvertedColours, DisplayP3RedBecomesAMoreSaturatedSrgbRed)
{
    PhotoColours colours;
    colours.iccProfile = samples::DisplayP3Profile();
    Bytes pixels = AsBgr({{200, 60, 50}});
    ASSERT_TRUE(ConvertToSrgb(pixels, colours));
    EXPECT_GT(pixels[2], 210);
    EXPECT_LT(pixels[1], 50);
    EXPECT_LT(pixels[0], 45);
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, ConvertedColours,
    testing::Values(
        ConversionCase{"display_p3_profile", samples::displayP3Primaries, Curve::srgb,
                       [] { return PhotoColours{samples::DisplayP3Profile(), false}; }},
        ConversionCase{"display_p3_named_by_primaries", samples::displayP3Primaries, Curve::srgb,
                       [] { return PhotoColours{{}, true}; }},
        ConversionCase{"adobe_rgb_profile_version_2", samples::adobeRgbPrimaries, Curve::adobeGamma,
                       [] { return PhotoColours{samples::RgbProfile(samples::adobeRgbPrimaries, Curve::adobeGamma, 2.1), false}; }},
        ConversionCase{"srgb_primaries_with_gamma_2_2", samples::srgbPrimaries, Curve::gamma22,
                       [] { return PhotoColours{samples::RgbProfile(samples::srgbPrimaries, Curve::gamma22), false}; }}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.what); });

// Every byte value in every channel, so that no change can hide.
Bytes EveryByte()
{
    Bytes pixels;
    for (int value = 0; value < 256; ++value)
        for (int shift = 0; shift < 3; ++shift)
            pixels.insert(pixels.end(), {static_cast<uint8_t>(value), static_cast<uint8_t>(value * 7 + shift),
                                         static_cast<uint8_t>(255 - value)});
    return pixels;
}

struct UntouchedCase {
    const char* what;
    std::function<PhotoColours()> colours;
};

std::ostream& operator<<(std::ostream& out, const UntouchedCase& c)
{
    return out << c.what;
}

class UntouchedColours : public testing::TestWithParam<UntouchedCase> {};

TEST_P(UntouchedColours, LeaveEveryByteAsItWas)
{
    const PhotoColours colours = GetParam().colours();
    // Each case but the first holds a profile: one that failed to be made would prove nothing.
    if (std::string(GetParam().what) != "no_profile") {
        ASSERT_FALSE(colours.iccProfile.empty());
    }
    const Bytes original = EveryByte();
    Bytes pixels = original;
    EXPECT_FALSE(ConvertToSrgb(pixels, colours));
    EXPECT_EQ(pixels, original);
}

PhotoColours Profile(Bytes bytes)
{
    return PhotoColours{std::move(bytes), false};
}

Bytes Put32BigEndian(Bytes bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
    return bytes;
}

// The sRGB profiles photos carry differ in version, in how their curve is
// stored (a formula in the compact ones of phones, 1024 values in the
// common 3144-byte one) and in the rounding of their primaries.
INSTANTIATE_TEST_SUITE_P(
    SrgbProfiles, UntouchedColours,
    testing::Values(
        UntouchedCase{"no_profile", [] { return PhotoColours{}; }},
        UntouchedCase{"little_cms_srgb", [] { return Profile(samples::SavedProfile(cmsCreate_sRGBProfile())); }},
        UntouchedCase{"compact_formula_version_4",
                      [] { return Profile(samples::RgbProfile(samples::srgbPrimaries, Curve::srgb, 4.3)); }},
        UntouchedCase{"compact_formula_version_2",
                      [] { return Profile(samples::RgbProfile(samples::srgbPrimaries, Curve::srgb, 2.1)); }},
        UntouchedCase{"curve_of_1024_values_version_2",
                      [] { return Profile(samples::RgbProfile(samples::srgbPrimaries, Curve::srgbTable1024, 2.1)); }},
        UntouchedCase{"curve_of_16_values",
                      [] { return Profile(samples::RgbProfile(samples::srgbPrimaries, Curve::srgbTable16)); }}),
    [](const testing::TestParamInfo<UntouchedCase>& info) { return std::string(info.param.what); });

// Profiles that say nothing of a 24-bit photo's colours, and broken ones:
// the picture itself is good and is shown as it is.
INSTANTIATE_TEST_SUITE_P(
    IgnoredProfiles, UntouchedColours,
    testing::Values(
        UntouchedCase{"grey", [] { return Profile(samples::GreyProfile()); }},
        UntouchedCase{"cmyk", [] { return Profile(Put32BigEndian(samples::DisplayP3Profile(), 16, cmsSigCmykData)); }},
        UntouchedCase{"abstract_lab",
                      [] { return Profile(samples::SavedProfile(cmsCreateBCHSWabstractProfile(17, 10, 20, 30, 0, 6504, 6504))); }},
        UntouchedCase{"float_pipeline", [] { return Profile(samples::DisplayP3ProfileWithFloatPipeline()); }},
        UntouchedCase{"no_profile_at_all", [] { return Profile(Bytes(600, 0x5A)); }},
        UntouchedCase{"header_only", [] { return Profile(samples::Cut(samples::DisplayP3Profile(), 128)); }},
        UntouchedCase{"cut_in_half",
                      [] {
                          const Bytes p3 = samples::DisplayP3Profile();
                          return Profile(samples::Cut(p3, p3.size() / 2));
                      }},
        UntouchedCase{"tags_past_the_end",
                      [] {
                          // The tag table follows the 128-byte header: a count, then signature, offset, size.
                          Bytes p3 = samples::DisplayP3Profile();
                          const uint32_t tags = uint32_t{p3[128]} << 24 | p3[129] << 16 | p3[130] << 8 | p3[131];
                          for (uint32_t tag = 0; tag < tags; ++tag)
                              p3 = Put32BigEndian(std::move(p3), 132 + tag * 12 + 4, 0xFFFFFF00);
                          return Profile(p3);
                      }},
        UntouchedCase{"claims_a_million_tags", [] { return Profile(Put32BigEndian(samples::DisplayP3Profile(), 128, 1000000)); }},
        UntouchedCase{"larger_than_any_photo_profile",
                      [] {
                          Bytes p3 = samples::DisplayP3Profile();
                          p3.resize(maxColourProfileBytes + 1);
                          return Profile(Put32BigEndian(p3, 0, static_cast<uint32_t>(p3.size())));
                      }}),
    [](const testing::TestParamInfo<UntouchedCase>& info) { return std::string(info.param.what); });

TEST(ColourContext, RefusesBlocksPastItsBudgetAndTakesBackWhatIsFreed)
{
    const ColourContext context;
    ASSERT_NE(context.get(), nullptr);
    constexpr cmsUInt32Number megabyte = 1 << 20;
    void* most = _cmsMalloc(context.get(), static_cast<cmsUInt32Number>(colourMemoryBudget - megabyte));
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(_cmsMalloc(context.get(), 2 * megabyte), nullptr);
    // Grown in place of the old block, which is given back.
    auto* grown = static_cast<uint8_t*>(_cmsRealloc(context.get(), _cmsMalloc(context.get(), 16), megabyte / 2));
    ASSERT_NE(grown, nullptr);
    _cmsFree(context.get(), grown);
    _cmsFree(context.get(), most);
    void* again = _cmsMalloc(context.get(), 2 * megabyte);
    EXPECT_NE(again, nullptr);
    _cmsFree(context.get(), again);
}

}  // namespace
}  // namespace korvane
