#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// Standard Base64 (RFC 4648) with padding.
std::string base64_encode(std::string_view bytes);
// Decodes standard Base64 with padding; malformed input gives none.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace base
