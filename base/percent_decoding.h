#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// "%2F" and the like back to bytes; absent for a truncated or non-hex escape, and for "%00",
// which no path or name may hold.
std::optional<std::string> percent_decoded(std::string_view text);

}  // namespace base
