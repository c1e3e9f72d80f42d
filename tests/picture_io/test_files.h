// Small helpers the picture-file tests share: a fresh folder per test,
// reading a file whole, comparing pictures, finding ImageMagick and checking
// permissions as an ordinary user.
#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Root may read and write anything, so permission checks run in a child
// that has first become an ordinary user (nobody's ids). The child's exit
// status is what `check` returns: 0 when all was as expected.
inline int ExitStatusAsOrdinaryUser(int (*check)(const fs::path&), const fs::path& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            std::_Exit(99);
        std::_Exit(check(folder));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// A file or folder of the test that the ordinary user owns, with `mode`.
inline void OwnedByTheOrdinaryUser(const fs::path& path, mode_t mode)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

}  // namespace korvane::testfiles
