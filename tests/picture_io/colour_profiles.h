// Colour profiles made on the spot with Little CMS, photo files that carry
// them, and the conversion of a colour to sRGB worked out by hand from the
// primaries, for the tests of the photos' colours and the fuzzers' seeds.
#pragma once

#include "tests/picture_io/sample_photos.h"

#include <lcms2.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <zlib.h>

namespace korvane::samples {

// Chromaticities x, y of red, green and blue; every space here has the
// white of daylight (D65), as sRGB has.
struct Primaries {
    double x[3];
    double y[3];
};
constexpr Primaries srgbPrimaries{{0.64, 0.30, 0.15}, {0.33, 0.60, 0.06}};
constexpr Primaries displayP3Primaries{{0.680, 0.265, 0.150}, {0.320, 0.690, 0.060}};
constexpr Primaries adobeRgbPrimaries{{0.64, 0.21, 0.15}, {0.33, 0.71, 0.06}};

enum class Curve {
    srgb,            // the sRGB curve as a formula (what compact profiles store)
    srgbTable1024,   // the sRGB curve as 1024 values (as the common 3144-byte profile stores it)
    srgbTable16,     // the sRGB curve as 16 values only
    adobeGamma,      // Adobe RGB's power 563/256
    gamma22,         // a plain power 2.2, close to sRGB's curve but not it
};

inline double SrgbToLinear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double LinearToSrgb(double v)
{
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

inline double CurveToLinear(Curve curve, double v)
{
    switch (curve) {
    case Curve::adobeGamma:
        return std::pow(v, 563.0 / 256.0);
    case Curve::gamma22:
        return std::pow(v, 2.2);
    default:
        return SrgbToLinear(v);
    }
}

inline cmsToneCurve* BuildCurve(Curve curve)
{
    const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    const auto table = [](int entries) {
        std::vector<cmsUInt16Number> values(static_cast<size_t>(entries));
        for (int i = 0; i < entries; ++i)
            values[static_cast<size_t>(i)] =
                static_cast<cmsUInt16Number>(std::lround(SrgbToLinear(i / double(entries - 1)) * 65535));
        return cmsBuildTabulatedToneCurve16(nullptr, entries, values.data());
    };
    switch (curve) {
    case Curve::srgb:
        return cmsBuildParametricToneCurve(nullptr, 4, srgb);
    case Curve::srgbTable1024:
        return table(1024);
    case Curve::srgbTable16:
        return table(16);
    case Curve::adobeGamma:
        return cmsBuildGamma(nullptr, 563.0 / 256.0);
    case Curve::gamma22:
        return cmsBuildGamma(nullptr, 2.2);
    }
    return nullptr;
}

inline Bytes SavedProfile(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    Bytes bytes;
    if (profile != nullptr && cmsSaveProfileToMem(profile, nullptr, &size)) {
        bytes.resize(size);
        cmsSaveProfileToMem(profile, bytes.data(), &size);
    }
    if (profile != nullptr)
        cmsCloseProfile(profile);
    return bytes;
}

inline cmsHPROFILE OpenRgbProfile(const Primaries& primaries, Curve curve, double version = 4.3)
{
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE xyY{{primaries.x[0], primaries.y[0], 1.0},
                              {primaries.x[1], primaries.y[1], 1.0},
                              {primaries.x[2], primaries.y[2], 1.0}};
    cmsToneCurve* tone = BuildCurve(curve);
    cmsToneCurve* const curves[3] = {tone, tone, tone};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &xyY, curves);
    cmsFreeToneCurve(tone);
    if (profile != nullptr)
        cmsSetProfileVersion(profile, version);
    return profile;
}

// An ICC profile of three tone curves and a matrix, as phones and cameras embed.
inline Bytes RgbProfile(const Primaries& primaries, Curve curve, double version = 4.3)
{
    return SavedProfile(OpenRgbProfile(primaries, curve, version));
}

inline Bytes DisplayP3Profile()
{
    return RgbProfile(displayP3Primaries, Curve::srgb);
}

inline Bytes GreyProfile()
{
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    cmsToneCurve* tone = BuildCurve(Curve::srgb);
    cmsHPROFILE profile = cmsCreateGrayProfile(&white, tone);
    cmsFreeToneCurve(tone);
    return SavedProfile(profile);
}

// The same with a float pipeline (D2B0) besides its matrix: one stage, a
// matrix that halves every value.
inline Bytes DisplayP3ProfileWithFloatPipeline()
{
    cmsHPROFILE profile = OpenRgbProfile(displayP3Primaries, Curve::srgb);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    const cmsFloat64Number half[9] = {0.5, 0, 0, 0, 0.5, 0, 0, 0, 0.5};
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocMatrix(nullptr, 3, 3, half, nullptr));
    cmsWriteTag(profile, cmsSigDToB0Tag, pipeline);
    cmsPipelineFree(pipeline);
    return SavedProfile(profile);
}

// The 8-bit colour `rgb` (red, green, blue) of `primaries` and `curve` in
// sRGB, by the matrices of the two spaces, clipped and rounded.
inline std::array<int, 3> ToSrgbByHand(const Primaries& primaries, Curve curve, std::array<int, 3> rgb)
{
    // The matrix from linear red, green, blue to XYZ: each column a
    // primary's XYZ, scaled so that full red, green and blue give white.
    const auto toXyz = [](const Primaries& p) {
        std::array<std::array<double, 3>, 3> m{};
        for (int c = 0; c < 3; ++c) {
            m[0][c] = p.x[c] / p.y[c];
            m[1][c] = 1.0;
            m[2][c] = (1 - p.x[c] - p.y[c]) / p.y[c];
        }
        const double white[3] = {0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290};
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        // Cramer's rule for the scales s with m s = white.
        double s[3];
        for (int c = 0; c < 3; ++c) {
            auto n = m;
            for (int r = 0; r < 3; ++r)
                n[r][c] = white[r];
            s[c] = (n[0][0] * (n[1][1] * n[2][2] - n[1][2] * n[2][1]) - n[0][1] * (n[1][0] * n[2][2] - n[1][2] * n[2][0]) +
                    n[0][2] * (n[1][0] * n[2][1] - n[1][1] * n[2][0])) /
                   det;
        }
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m[r][c] *= s[c];
        return m;
    };
    const auto inverse = [](const std::array<std::array<double, 3>, 3>& m) {
        std::array<std::array<double, 3>, 3> inv{};
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
                inv[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
            }
        return inv;
    };
    const auto from = toXyz(primaries);
    const auto to = inverse(toXyz(srgbPrimaries));
    double linear[3];
    for (int c = 0; c < 3; ++c)
        linear[c] = CurveToLinear(curve, rgb[static_cast<size_t>(c)] / 255.0);
    double xyz[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            xyz[r] += from[r][c] * linear[c];
    std::array<int, 3> srgb{};
    for (int r = 0; r < 3; ++r) {
        double v = 0;
        for (int c = 0; c < 3; ++c)
            v += to[r][c] * xyz[c];
        srgb[static_cast<size_t>(r)] =
            static_cast<int>(std::lround(LinearToSrgb(std::clamp(v, 0.0, 1.0)) * 255));
    }
    return srgb;
}

// The JPEG with `profile` in APP2 "ICC_PROFILE" segments of at most
// `chunkBytes` of it each, right after its start-of-image marker, in the
// order `order` gives (chunk numbers from 1; all of them when empty), each
// saying there are `count` chunks (their true number when negative).
inline Bytes WithIccChunks(Bytes jpeg, const Bytes& profile, size_t chunkBytes, std::vector<int> order = {},
                           int count = -1)
{
    const int chunks = static_cast<int>((profile.size() + chunkBytes - 1) / chunkBytes);
    if (count < 0)
        count = chunks;
    if (order.empty())
        for (int number = 1; number <= chunks; ++number)
            order.push_back(number);
    Bytes segments;
    for (const int number : order) {
        const size_t begin = static_cast<size_t>(number - 1) * chunkBytes;
        const size_t end = std::min(profile.size(), begin + chunkBytes);
        const size_t length = 2 + 12 + 2 + (end - begin);
        segments.insert(segments.end(), {0xFF, 0xE2, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
        AppendText(segments, std::string("ICC_PROFILE\0", 12));
        segments.insert(segments.end(), {static_cast<uint8_t>(number), static_cast<uint8_t>(count)});
        segments.insert(segments.end(), profile.begin() + static_cast<long>(begin), profile.begin() + static_cast<long>(end));
    }
    jpeg.insert(jpeg.begin() + 2, segments.begin(), segments.end());
    return jpeg;
}

// The JPEG without its APP2 "ICC_PROFILE" segments before the first scan.
inline Bytes WithoutIccChunks(Bytes jpeg)
{
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        const size_t length = static_cast<size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
        if (jpeg[at + 1] == 0xE2 && at + 16 <= jpeg.size() &&
            std::memcmp(&jpeg[at + 4], "ICC_PROFILE", 12) == 0)
            jpeg.erase(jpeg.begin() + static_cast<long>(at), jpeg.begin() + static_cast<long>(at + 2 + length));
        else
            at += 2 + length;
    }
    return jpeg;
}

// The PNG with `profile` in an "iCCP" chunk right after its header chunk.
inline Bytes WithIccChunk(Bytes png, const Bytes& profile)
{
    uLongf packedSize = compressBound(static_cast<uLong>(profile.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, profile.data(), static_cast<uLong>(profile.size()));
    packed.resize(packedSize);
    Bytes chunk = {0, 0, 0, 0, 'i', 'C', 'C', 'P'};
    AppendText(chunk, std::string("P3\0\0", 4));
    chunk.insert(chunk.end(), packed.begin(), packed.end());
    const size_t length = chunk.size() - 8;
    for (int i = 0; i < 4; ++i)
        chunk[static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
    const uint32_t crc = static_cast<uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(length + 4)));
    for (int i = 0; i < 4; ++i)
        chunk.push_back(static_cast<uint8_t>(crc >> (24 - 8 * i)));
    // The signature, then the header chunk: 4 + 4 + 13 + 4 bytes.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

}  // namespace korvane::samples
