// How much memory the test process holds: the live heap (what a leak makes
// grow) and the resident set (what the system sees).
#pragma once

#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_UNDER_ASAN 1
#endif
#endif

#ifdef KORVANE_UNDER_ASAN
// Exported by the AddressSanitizer runtime of both GCC and clang; GCC ships
// no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace korvane::test {

// True in the sanitizer build, where everything runs several times slower.
#ifdef KORVANE_UNDER_ASAN
constexpr bool underSanitizers = true;
#else
constexpr bool underSanitizers = false;
#endif

// Bytes allocated and not yet freed. AddressSanitizer keeps freed blocks in
// quarantine, so its own count is the one that means live memory there.
inline size_t LiveHeapBytes()
{
#ifdef KORVANE_UNDER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

inline size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace korvane::test
