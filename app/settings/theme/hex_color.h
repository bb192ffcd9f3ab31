#pragma once

#include <string_view>

#include "base/color.h"
#include "base/error.h"

namespace vorn::theme {

// "#RGB" or "#RRGGBB" (either case) as an opaque colour.
base::Result<base::ColorU> coloru_from_hex_string(std::string_view text);

}  // namespace vorn::theme
