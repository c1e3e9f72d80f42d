// What the Hough wheel finder's tests share: the picture they hand it, its
// answer, and the rules every reported pair must obey.
#pragma once

#include "detect/hough_wheel_finder.h"
#include "tests/support/photo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace korvane::hough_test {

// 24-bit blue-green-red, bottom row first, rows of exactly w * 3 bytes.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels;
};

// A true wheel circle; y counts from the bottom row.
using Wheel = fixtures::TrueWheel;

struct Result {
    int count = 0;
    std::array<int, 2> x{};
    std::array<int, 2> y{};
    std::array<int, 2> radius{};
};

inline Result RunHoughFinder(const Picture& picture)
{
    Result result;
    result.count =
        FindWheelsByHough(picture.pixels.data(), picture.w, picture.h, result.x, result.y, result.radius);
    return result;
}

// Grain of up to `amplitude` grey levels either way on every byte; the raw
// generator output is used because the standard distributions differ
// between libraries.
inline void AddNoise(Picture& picture, int amplitude, uint32_t seed)
{
    std::mt19937 random(seed);
    for (uint8_t& byte : picture.pixels) {
        const int value = byte + static_cast<int>(random() % (2 * amplitude + 1)) - amplitude;
        byte = static_cast<uint8_t>(std::clamp(value, 0, 255));
    }
}

inline double Distance(double ax, double ay, double bx, double by)
{
    return std::hypot(ax - bx, ay - by);
}

// Whatever pair is reported obeys the rules of a side view. The centre may
// pass the two-thirds line by the few pixels the rim search moves it.
inline void ExpectSideViewPair(const Result& result, const Picture& picture)
{
    constexpr int kRimSearchShift = 4;
    ASSERT_EQ(result.count, 2);
    EXPECT_LT(result.x[0], result.x[1]) << "left wheel first";
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "left wheel" : "right wheel");
        EXPECT_GE(result.x[k], 0);
        EXPECT_LT(result.x[k], picture.w);
        EXPECT_GE(result.y[k], 0);
        EXPECT_LT(result.y[k], (2 * picture.h) / 3 + kRimSearchShift) << "centre in the lower two thirds";
        EXPECT_GT(result.radius[k], 0);
    }
}

}  // namespace korvane::hough_test
