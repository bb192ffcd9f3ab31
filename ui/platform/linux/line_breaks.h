#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vuvodo::linux_platform {

enum class BreakAfter : uint8_t { Must, Allowed, No };

// For each character, whether a line may, must or must not end after it (Unicode line
// breaking rules). The last character always ends a line.
std::vector<BreakAfter> line_breaks(std::u32string_view chars);

}  // namespace vuvodo::linux_platform
