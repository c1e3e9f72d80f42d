// A Little CMS context of its own for each photo's colours: its memory is
// counted against a budget, and its complaints about a broken profile are
// kept quiet (a photo whose profile cannot be read is shown as it is).
#pragma once

#include <lcms2.h>

#include <cstddef>

namespace korvane {

// The most a context may hold at once. A photo's profile takes a few
// kilobytes, a large printer's table a few megabytes; a profile that claims
// more has no business in a photo and is given up on.
constexpr size_t colourMemoryBudget = size_t{64} << 20;

class ColourContext {
public:
    ColourContext();
    ~ColourContext();
    ColourContext(const ColourContext&) = delete;
    ColourContext& operator=(const ColourContext&) = delete;

    // Null when Little CMS could not set it up.
    cmsContext get() const { return context_; }

private:
    cmsContext context_ = nullptr;
};

}  // namespace korvane
