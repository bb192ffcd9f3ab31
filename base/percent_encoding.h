#pragma once

#include <string>
#include <string_view>

namespace base {

// Every byte but the unreserved characters (letters, digits, "-._~") and those in `keep`
// becomes "%XX", so the text reads back unchanged through `percent_decoded`.
std::string percent_encoded(std::string_view text, std::string_view keep = {});

}  // namespace base
