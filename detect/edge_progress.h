// What the edge detector reports while it works and when it fails. The
// detector prints nothing and never ends the process: its caller decides
// what reaches standard output and standard error, and whether to stop.
#pragma once

#include <functional>
#include <new>
#include <string>

namespace korvane {

struct EdgeProgress {
    enum class Step {
        smoothing,            // a pass begins; maskWidth is set
        derivative,           // the derivative of the Gaussian is applied
        hysteresis,           // hysteresis thresholding begins
        thresholdsFromImage,  // high and low were estimated from the magnitudes
    };
    Step step = Step::smoothing;
    int maskWidth = 0;  // 2 * taps + 1, which is not the number of taps used
    int high = 0;
    int low = 0;
};

// Called on the calling thread, in the order the steps happen.
using EdgeProgressSink = std::function<void(const EdgeProgress&)>;

// For callers that want no progress.
inline const EdgeProgressSink noProgress{};

inline void Report(const EdgeProgressSink& progress, const EdgeProgress& step)
{
    if (progress)
        progress(step);
}

// The line, with its newline, that has always stood for the step.
std::string ProgressLine(const EdgeProgress& progress);

// The detector's working memory could not be had. Nothing has been printed;
// Line() is the line, with its newline, that has always stood for it.
class OutOfStorage : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "out of storage for the edge detector's planes"; }
    std::string Line() const { return "Out of storage: F2D.\n"; }
};

}  // namespace korvane
