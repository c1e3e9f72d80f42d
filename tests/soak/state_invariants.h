// The edit state's invariants, as text naming the first one broken (empty
// when all hold), so a long walk can say which step broke what.
#pragma once

#include "core/edit_state.h"

#include <string>

namespace korvane::test {

// Where the rim size should stand after a step, from what the step was.
struct RimSizeExpectation {
    int index = 0;   // rimSizeIndex
    int inches = 0;  // rimSizeInches
};

// When sourcePixels exists, compositePixels has its dimensions;
// markedPixels, when it exists, too.
inline std::string BufferProblem(const EditState& state)
{
    if (state.sourcePixels.empty())
        return state.compositePixels.empty() && state.markedPixels.empty() ? "" : "buffers without a photo";
    const size_t bytes = static_cast<size_t>(state.imageWidth) * static_cast<size_t>(state.imageHeight) * 3;
    if (state.imageWidth <= 0 || state.imageHeight <= 0 || state.sourcePixels.size() != bytes)
        return "sourcePixels does not match " + std::to_string(state.imageWidth) + "x" +
               std::to_string(state.imageHeight);
    if (state.compositePixels.size() != bytes)
        return "compositePixels does not match the photo";
    if (!state.markedPixels.empty() && state.markedPixels.size() != bytes)
        return "markedPixels does not match the photo";
    return "";
}

inline std::string RimSizeProblem(const EditState& state, const RimSizeExpectation& expected)
{
    if (state.rimSizeIndex != expected.index || state.rimSizeInches != expected.inches)
        return "rim size index " + std::to_string(state.rimSizeIndex) + " and " +
               std::to_string(state.rimSizeInches) + " inches, expected index " + std::to_string(expected.index) +
               " and " + std::to_string(expected.inches) + " inches";
    if (state.rimSizeIndex < -1 || state.rimSizeIndex > 11)
        return "rim size index outside the list: " + std::to_string(state.rimSizeIndex);
    return "";
}

// Once a bitmap is known, the height is bitmap height x width / bitmap
// width in unsigned 32-bit arithmetic.
inline std::string OverlayProblem(const char* name, const OverlaySize& size, const BitmapDescription& bitmap)
{
    if (bitmap.width <= 0)
        return "";
    const uint32_t expected = static_cast<uint32_t>(bitmap.height) * size.width / static_cast<uint32_t>(bitmap.width);
    if (size.height == expected)
        return "";
    return std::string(name) + " is " + std::to_string(size.width) + "x" + std::to_string(size.height) +
           ", its bitmap " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height);
}

// A radius is at least 1, or the 0 of a detection that found nothing.
inline std::string RadiusProblem(const EditState& state)
{
    for (const int radius : state.wheelRadius) {
        if (radius < 0)
            return "a wheel radius below zero: " + std::to_string(radius);
    }
    return "";
}

inline std::string StateProblem(const EditState& state, const RimSizeExpectation& rimSize)
{
    for (const std::string& problem :
         {BufferProblem(state), RimSizeProblem(state, rimSize), RadiusProblem(state),
          OverlayProblem("the sticker", state.stickerSize, state.stickerBitmap),
          OverlayProblem("the fuel flap", state.flapSize, state.flapBitmap),
          OverlayProblem("the antenna", state.antennaSize, state.antennaBitmap)}) {
        if (!problem.empty())
            return problem;
    }
    return "";
}

}  // namespace korvane::test
