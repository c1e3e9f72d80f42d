// Fetches one address into one file, for the catalogue images. The file is
// replaced only by a complete, successful, non-empty answer.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace korvane {

// Above this a catalogue image is not a picture but a mistake or an attack.
constexpr long long maxDownloadBytes = 20LL * 1024 * 1024;

// A dead site must not freeze the window for long: the connection, and the
// whole download, redirects and all.
struct DownloadTimes {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    std::chrono::milliseconds total = std::chrono::seconds(60);
};

// http, https and file addresses only. True when `file` now holds the body.
// Redirects are followed only to the address's own scheme, host and port.
// Setting `*cancelled` from another thread ends the transfer within about a
// second, the previous file untouched.
bool DownloadToFile(const std::string& address, const std::string& file,
                    const std::atomic<bool>* cancelled = nullptr, DownloadTimes times = {});

}  // namespace korvane
