// The photo's profile and sRGB meet in one 8-bit transform of Little CMS,
// which for the profiles of phones and cameras (three tone curves and a
// matrix) works in fixed point on the bytes. Relative colorimetric: the
// colours as they are, white on white.
#include "picture_io/photo_colours.h"

#include "core/parallel_runs.h"
#include "picture_io/colour_context.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace korvane {
namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;
using TransformHandle = std::unique_ptr<void, TransformDeleter>;

// A profile of daylight white (D65), `primaries` and one tone curve for the
// three channels, which it takes over.
ProfileHandle DaylightRgbProfile(cmsContext context, const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve)
{
    if (curve == nullptr)
        return nullptr;
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    cmsToneCurve* const curves[3] = {curve, curve, curve};
    ProfileHandle profile(cmsCreateRGBProfileTHR(context, &white, &primaries, curves));
    cmsFreeToneCurve(curve);
    return profile;
}

// Display P3: the primaries of digital cinema and the tone curve of sRGB.
ProfileHandle DisplayP3Profile(cmsContext context)
{
    // (a x + b)^g from d up, c x below: g, a, b, c, d.
    const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return DaylightRgbProfile(context, {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}},
                              cmsBuildParametricToneCurve(context, 4, srgbCurve));
}

// Adobe RGB (1998): its own primaries and a pure power of 563/256.
ProfileHandle AdobeRgbProfile(cmsContext context)
{
    return DaylightRgbProfile(context, {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}},
                              cmsBuildGamma(context, 563.0 / 256.0));
}

ProfileHandle SourceProfile(cmsContext context, const PhotoColours& colours)
{
    if (!colours.iccProfile.empty()) {
        if (colours.iccProfile.size() > maxColourProfileBytes)
            return nullptr;
        return ProfileHandle(cmsOpenProfileFromMemTHR(context, colours.iccProfile.data(),
                                                      static_cast<cmsUInt32Number>(colours.iccProfile.size())));
    }
    if (colours.displayP3)
        return DisplayP3Profile(context);
    return colours.adobeRgb ? AdobeRgbProfile(context) : nullptr;
}

// A profile of colours that describes a device or a colour space. A float
// pipeline (D2B) may chain any number of stages, each run for every sample
// Little CMS takes of the transform while setting it up; no phone or camera
// writes one.
bool Usable(cmsHPROFILE profile)
{
    if (cmsGetColorSpace(profile) != cmsSigRgbData)
        return false;
    const cmsProfileClassSignature kind = cmsGetDeviceClass(profile);
    if (kind != cmsSigInputClass && kind != cmsSigDisplayClass && kind != cmsSigOutputClass &&
        kind != cmsSigColorSpaceClass)
        return false;
    for (const cmsTagSignature floatPipeline : {cmsSigDToB0Tag, cmsSigDToB1Tag, cmsSigDToB2Tag, cmsSigDToB3Tag})
        if (cmsIsTag(profile, floatPipeline))
            return false;
    return true;
}

// Every grey, then a cube of 16 steps a channel (0, 17, ..., 255).
std::vector<uint8_t> ProbeColours()
{
    std::vector<uint8_t> probe;
    for (int grey = 0; grey < 256; ++grey)
        probe.insert(probe.end(), 3, static_cast<uint8_t>(grey));
    for (int blue = 0; blue < 256; blue += 17)
        for (int green = 0; green < 256; green += 17)
            for (int red = 0; red < 256; red += 17)
                probe.insert(probe.end(), {static_cast<uint8_t>(blue), static_cast<uint8_t>(green),
                                           static_cast<uint8_t>(red)});
    return probe;
}

// sRGB profiles differ in how finely they store the curve and the
// primaries; between any two a colour moves by a level at most.
bool MovesAnyColour(cmsHTRANSFORM transform)
{
    const std::vector<uint8_t> probe = ProbeColours();
    std::vector<uint8_t> moved(probe.size());
    cmsDoTransform(transform, probe.data(), moved.data(), static_cast<cmsUInt32Number>(probe.size() / 3));
    for (size_t i = 0; i < probe.size(); ++i)
        if (std::abs(probe[i] - moved[i]) > 1)
            return true;
    return false;
}

// Pixels a run converts; whole runs keep the work per thread worth it.
constexpr int pixelsPerRun = 1 << 14;

void TransformPixels(cmsHTRANSFORM transform, std::vector<uint8_t>& bgr)
{
    const size_t pixels = bgr.size() / 3;
    const int runs = static_cast<int>((pixels + pixelsPerRun - 1) / pixelsPerRun);
    ForEachRun(runs, pixelsPerRun, [&](int begin, int end, int) {
        const size_t first = static_cast<size_t>(begin) * pixelsPerRun;
        const size_t last = std::min(pixels, static_cast<size_t>(end) * pixelsPerRun);
        uint8_t* at = bgr.data() + first * 3;
        cmsDoTransform(transform, at, at, static_cast<cmsUInt32Number>(last - first));
    });
}

}  // namespace

bool ConvertToSrgb(std::vector<uint8_t>& bgr, const PhotoColours& colours)
{
    if (bgr.empty() || (colours.iccProfile.empty() && !colours.displayP3 && !colours.adobeRgb))
        return false;
    const ColourContext context;
    if (context.get() == nullptr)
        return false;
    const ProfileHandle source = SourceProfile(context.get(), colours);
    if (source == nullptr || !Usable(source.get()))
        return false;
    const ProfileHandle srgb(cmsCreate_sRGBProfileTHR(context.get()));
    if (srgb == nullptr)
        return false;
    // No cache of the last pixel: the runs share the transform.
    const TransformHandle transform(cmsCreateTransformTHR(context.get(), source.get(), TYPE_BGR_8, srgb.get(),
                                                          TYPE_BGR_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
    if (transform == nullptr || !MovesAnyColour(transform.get()))
        return false;
    TransformPixels(transform.get(), bgr);
    return true;
}

}  // namespace korvane
