/*
 * Cuts text into views that point into the caller's characters, so they must not outlive them.
 */
#include "base/lines.h"

namespace base {

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Without a further line feed `end` is npos, which takes the whole rest.
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    out.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace base
