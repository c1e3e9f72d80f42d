// Fetches one address into one file, for the catalogue images. The file is
// replaced only by a complete, successful, non-empty answer.
#pragma once

#include <atomic>
#include <string>

namespace korvane {

// Above this a catalogue image is not a picture but a mistake or an attack.
constexpr long long maxDownloadBytes = 20LL * 1024 * 1024;

// A dead site must not freeze the window for long.
constexpr long downloadConnectTimeoutSeconds = 10;
constexpr long downloadTotalTimeoutSeconds = 60;

// http, https and file addresses only. True when `file` now holds the body.
// Redirects are followed only to the address's own scheme, host and port.
// Setting `*cancelled` from another thread ends the transfer within about a
// second, the previous file untouched.
bool DownloadToFile(const std::string& address, const std::string& file,
                    const std::atomic<bool>* cancelled = nullptr);

}  // namespace korvane
