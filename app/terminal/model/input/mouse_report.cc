#include "app/terminal/model/input/mouse_report.h"

#include <cmath>

#include <fmt/format.h>

#include "app/terminal/model/grid/terminal_mode.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

// One coordinate or button byte of the normal form: value + 32, which cannot exceed one
// byte; with UTF-8 coordinates, the value as a character.
bool append_normal(std::string& out, size_t value, bool utf8) {
  size_t code = value + 32;
  if (utf8) {
    if (code > 0x7FF) return false;
    base::append_utf8(out, static_cast<char32_t>(code));
  } else {
    if (code > 255) return false;
    out.push_back(static_cast<char>(code));
  }
  return true;
}

}  // namespace

std::optional<std::string> MouseState::to_escape_sequence(uint32_t mode,
                                                          float scroll_remainder) const {
  if ((mode & term_mode::kAnyMouseReport) == 0 || !point) return std::nullopt;
  int button_code = 0;
  int repeat = 1;
  switch (button) {
    case MouseButton::Left: button_code = 0; break;
    case MouseButton::Right: button_code = 2; break;
    case MouseButton::LeftDrag: button_code = 32; break;
    case MouseButton::Wheel: {
      if (action.delta == 0) return std::nullopt;
      float s = scroll_remainder + action.delta;
      button_code = s > 0 ? 64 : 65;
      repeat = static_cast<int>(std::trunc(std::fabs(s))) + 1;
      break;
    }
  }
  bool released = action.kind == MouseAction::Kind::Released;
  std::string one;
  if (mode & term_mode::kSgrMouse) {
    one = fmt::format("\x1b[<{};{};{}{}", button_code, point->col.value + 1, point->row.value + 1,
                      released ? 'm' : 'M');
  } else {
    // The normal form cannot name the released button: every release is button 3.
    bool utf8 = (mode & term_mode::kUtf8Mouse) != 0;
    one = "\x1b[M";
    if (!append_normal(one, static_cast<size_t>(released ? 3 : button_code), false) ||
        !append_normal(one, point->col.value + 1, utf8) ||
        !append_normal(one, point->row.value + 1, utf8)) {
      return std::nullopt;  // beyond what the encoding can express
    }
  }
  std::string out;
  for (int i = 0; i < repeat; ++i) out += one;
  return out;
}

}  // namespace vorn::terminal
