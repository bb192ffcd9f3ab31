#pragma once

#include <cstddef>

namespace vorn::terminal {

// The size of a terminal surface: cells in pixels, lines and columns, and the text area in
// pixels (what the pseudo-terminal's window size reports).
struct SizeInfo {
  float cell_width = 0;
  float cell_height = 0;
  size_t lines = 24;
  size_t columns = 80;
  float width = 0;
  float height = 0;
};

}  // namespace vorn::terminal
