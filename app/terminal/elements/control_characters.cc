#include "app/terminal/elements/control_characters.h"

namespace vorn::terminal {
namespace {

// The length of the control character at `at`, 0 when there is none.
size_t control_length(std::string_view chars, size_t at) {
  const auto byte = static_cast<unsigned char>(chars[at]);
  if (byte < 0x20 || byte == 0x7F) return 1;
  // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
  if (byte == 0xC2 && at + 1 < chars.size()) {
    const auto next = static_cast<unsigned char>(chars[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

}  // namespace

bool is_control_text(std::string_view chars) {
  for (size_t i = 0; i < chars.size();) {
    const size_t length = control_length(chars, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string without_control_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (const size_t length = control_length(text, i); length > 0) {
      i += length;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace vorn::terminal
