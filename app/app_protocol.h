// Links whose address starts with "app:" (in any case) are commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The command carried by an address: the text after its first four bytes,
// unchanged; nothing when the address is no command.
std::optional<std::string> AppCommandOf(std::string_view address);

}  // namespace korvane
