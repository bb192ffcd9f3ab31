/*
 * Vets a URL in two steps: its scheme, lower-cased, must be on a short list, and then the whole
 * text is scanned for control characters.
 */
#include "ui/common/openable_url.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vuvodo {

base::Result<void> check_openable_url(std::string_view url) {
  auto colon = url.find(':');
  // ASCII only: a Unicode mapping could turn some other letter into a scheme's.
  std::string scheme(colon == std::string_view::npos ? "" : url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https" && scheme != "mailto") {
    return base::make_error("refusing to open a URL whose scheme is not http, https or mailto");
  }
  // The bytes of a multi-byte UTF-8 character are 0x80 or above and pass; as a signed char they
  // would compare below 0x20.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
    return base::make_error("refusing to open a URL with control characters");
  }
  return {};
}

}  // namespace vuvodo
