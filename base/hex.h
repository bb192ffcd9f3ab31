#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace base {

// Decodes digit pairs (either case) to bytes. An odd length or a character that is not a hex
// digit is an error naming the character and its position.
Result<std::string> hex_decode(std::string_view text);

// Two lower-case digits per byte.
std::string hex_encode(std::string_view bytes);

}  // namespace base
