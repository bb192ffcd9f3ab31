#include "base/char_positions.h"

#include "base/utf8.h"

namespace base {

std::vector<std::size_t> character_positions(std::string_view text,
                                             std::span<const std::size_t> bytes) {
  std::vector<std::size_t> out;
  out.reserve(bytes.size());
  std::size_t character = 0;
  std::size_t next = 0;
  for (std::size_t at = 0; at < text.size() && next < bytes.size(); ++at) {
    if (is_utf8_continuation(text[at])) continue;
    while (next < bytes.size() && bytes[next] < at) ++next;
    if (next < bytes.size() && bytes[next] == at) out.push_back(character);
    ++character;
  }
  return out;
}

}  // namespace base
