#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::settings {

enum class SpacingMode { Normal = 0, Compact = 1 };

// Stored under "Spacing" as the JSON string of the name, e.g. "Compact".
void append_json(std::string& out, SpacingMode mode);
base::Result<SpacingMode> read_spacing_mode(std::string_view text);

}  // namespace vorn::settings
