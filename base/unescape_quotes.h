#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace base {

// Removes shell quoting ('…', $'…' with its backslash escapes) from a text read back from the
// shell. Fails on a backslash that ends the text inside $'…'.
base::Result<std::string> unescape_quotes(std::string_view text);

}  // namespace base
