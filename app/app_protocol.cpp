/*
 * Cuts the prefix off a command link: "APP:save" gives "save", and a bare "app:" gives an empty
 * command.
 */
#include "app/app_protocol.h"

#include "core/ascii_case.h"

namespace korvane {

std::optional<std::string> AppCommandOf(std::string_view address)
{
    constexpr std::string_view prefix = "app:";
    if (!StartsWithAnyCase(address, prefix))
        return std::nullopt;
    return std::string(address.substr(prefix.size()));
}

}  // namespace korvane
