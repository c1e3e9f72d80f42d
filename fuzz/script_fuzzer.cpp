// Any bytes as a script of the headless runner. Besides not crashing, the
// parse must be consistent: steps in line order, each on a line that exists,
// a rim-size answer that names an entry of the list (or none), and a
// mistake that names its line and says what is wrong.
#include "app/batch/script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

using namespace korvane;

bool WellFormed(const Script& script, int lines)
{
    int previous = 0;
    for (const Step& step : script.steps) {
        if (step.line <= previous || step.line > lines)
            return false;
        previous = step.line;
        const int index = step.rimSize.selectedIndex;
        if (step.kind == StepKind::rimSize && !step.rimSize.cancelled && (index < -1 || index > 11))
            return false;
    }
    if (!script.error)
        return true;
    return script.error->line > previous && script.error->line <= lines && !script.error->message.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const Script script = ParseScript(in);
    // getline counts a last line without its line end too.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                      (text.empty() || text.back() == '\n' ? 0 : 1);
    if (!WellFormed(script, lines))
        std::abort();
    return 0;
}
