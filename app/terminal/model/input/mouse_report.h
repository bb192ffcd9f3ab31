#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/terminal/model/grid/grid.h"

namespace vorn::terminal {

enum class MouseButton { Left, Right, Wheel, LeftDrag };

struct MouseAction {
  enum class Kind { Pressed, Released, Scrolled };
  Kind kind = Kind::Pressed;
  float delta = 0;  // lines, for Scrolled
};

// One mouse event to report to the program.
struct MouseState {
  MouseButton button = MouseButton::Left;
  MouseAction action;
  std::optional<Point> point;  // the cell under the pointer (row and column from 0)

  // The report in the encoding the program asked for (SGR with mode 1006, else the normal
  // form, with UTF-8 coordinates under mode 1005). Nothing while no mouse mode is on, without
  // a point, or for a wheel event that scrolls nothing. `scroll_remainder` is the fraction of
  // a line the alternate screen kept from the last conversion.
  std::optional<std::string> to_escape_sequence(uint32_t mode, float scroll_remainder) const;
};

}  // namespace vorn::terminal
