#include "base/control_pictures.h"

#include "base/utf8.h"

namespace base {

namespace {

bool is_hidden_control(unsigned char c, std::string_view kept) {
  return (c < 0x20 || c == 0x7f) && kept.find(static_cast<char>(c)) == std::string_view::npos;
}

}  // namespace

bool has_control_character(std::string_view text, std::string_view kept) {
  for (unsigned char c : text) {
    if (is_hidden_control(c, kept)) return true;
  }
  return false;
}

std::string with_control_pictures(std::string_view text, std::string_view kept) {
  std::string visible;
  visible.reserve(text.size());
  for (unsigned char c : text) {
    if (!is_hidden_control(c, kept)) {
      visible += static_cast<char>(c);
    } else if (c < 0x20) {
      base::append_utf8(visible, static_cast<char32_t>(0x2400 + c));
    } else {
      base::append_utf8(visible, U'\u2421');
    }
  }
  return visible;
}

std::string printable_text(std::string_view bytes) {
  return with_control_pictures(utf8_lossy(bytes));
}

}  // namespace base
