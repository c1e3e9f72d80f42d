// A test run in a locale such as the toolkit sets from the environment
// (LANG=tr_TR.UTF-8): made with localedef into a folder of its own when the
// system has not got it, and the "C" locale again on every way out, the
// folder removed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace korvane::test {

class ScopedLocale {
public:
    // `name` as "tr_TR.UTF-8".
    explicit ScopedLocale(const std::string& name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when the locale could neither be found nor made (then the test
    // runs in "C" and should skip).
    bool Active() const { return active_; }

private:
    bool active_ = false;
    std::optional<std::filesystem::path> madeFolder_;
    std::optional<std::string> formerLocpath_;
};

}  // namespace korvane::test
