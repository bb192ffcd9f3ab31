#include "app/terminal/elements/control_characters.h"

namespace vorn::terminal {

bool is_control_text(std::string_view chars) {
  for (size_t i = 0; i < chars.size(); ++i) {
    const auto byte = static_cast<unsigned char>(chars[i]);
    if (byte < 0x20 || byte == 0x7F) continue;
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    if (byte == 0xC2 && i + 1 < chars.size()) {
      const auto next = static_cast<unsigned char>(chars[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        ++i;
        continue;
      }
    }
    return false;
  }
  return true;
}

}  // namespace vorn::terminal
