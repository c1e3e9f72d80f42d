// Small helpers the picture-file tests share: a fresh folder per test,
// reading a file whole, comparing pictures and finding ImageMagick.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace korvane::testfiles {

namespace fs = std::filesystem;

// An empty folder in the build tree named after the running test.
inline fs::path FreshFolder(const std::string& suite)
{
    const fs::path folder =
        fs::path(KORVANE_BINARY_DIR) / suite / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

inline std::vector<uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The largest difference of one byte between two pictures of equal size.
inline int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int worst = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

inline bool HaveImageMagick()
{
    return std::system("convert -version > /dev/null 2>&1") == 0 &&
           std::system("identify -version > /dev/null 2>&1") == 0;
}

}  // namespace korvane::testfiles
