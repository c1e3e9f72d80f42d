/*
 * Rewrites a command line in one pass, carrying two flags from argument to argument: whether a
 * value is due, and whether the options have ended.
 */
#include "app/joined_option_values.h"

#include <algorithm>

namespace korvane {

std::vector<std::string> SplitJoinedOptionValues(const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& namesWithValue)
{
    std::vector<std::string> split;
    const auto takesValue = [&](const std::string& name) {
        return std::ranges::find(namesWithValue, name) != namesWithValue.end();
    };
    bool optionsEnded = false;
    // The argument after "--name" is its value, even when it is "--".
    bool isValue = false;
    for (const std::string& argument : arguments) {
        const size_t equals = argument.find('=');
        if (isValue || optionsEnded) {
            split.push_back(argument);
            isValue = false;
        } else if (argument.starts_with("--") && equals != std::string::npos &&
                   takesValue(argument.substr(0, equals))) {
            // Only the first "=" separates, so "--name=a=b" gives "--name" and "a=b", and
            // "--name=" gives an empty value. isValue stays false, as the value has already been
            // taken.
            split.push_back(argument.substr(0, equals));
            split.push_back(argument.substr(equals + 1));
        } else {
            split.push_back(argument);
            optionsEnded = argument == "--";
            isValue = takesValue(argument);
        }
    }
    return split;
}

}  // namespace korvane
