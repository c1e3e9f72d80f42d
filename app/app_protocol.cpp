#include "app/app_protocol.h"

#include <cctype>

namespace korvane {

std::optional<std::string> AppCommandOf(std::string_view address)
{
    constexpr std::string_view prefix = "app:";
    if (address.size() < prefix.size())
        return std::nullopt;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (std::tolower(c) != prefix[i])
            return std::nullopt;
    }
    return std::string(address.substr(prefix.size()));
}

}  // namespace korvane
