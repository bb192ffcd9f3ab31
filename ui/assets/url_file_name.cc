/*
 * Cuts the last path segment out of a web address by narrowing views of it, and copies it only
 * once it has passed as a file name.
 */
#include "ui/assets/url_file_name.h"

#include <algorithm>

#include "base/utf8.h"

namespace vuvodo::assets {

std::optional<std::string> url_file_name(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
  std::string_view rest = url.substr(url.find("//") + 2);
  // Goes before the slash search, since a query may hold slashes: "host/a.png?u=/b" must give
  // "a.png".
  rest = rest.substr(0, rest.find_first_of("?#"));
  auto slash = rest.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view name = rest.substr(slash + 1);
  bool unsafe = name.empty() || name == "." || name == ".." ||
                std::any_of(name.begin(), name.end(), [](char c) {
                  // Without the cast, a signed char makes UTF-8 bytes from 0x80 up negative, and
                  // they would count as control characters.
                  return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                });
  if (unsafe || !base::is_valid_utf8(name)) return std::nullopt;
  return std::string(name);
}

}  // namespace vuvodo::assets
