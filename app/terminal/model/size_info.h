#pragma once

#include <cstddef>

namespace vorn::terminal {

// The size of a terminal surface: cells in pixels, and lines and columns.
struct SizeInfo {
  float cell_width = 0;
  float cell_height = 0;
  size_t lines = 24;
  size_t columns = 80;
};

}  // namespace vorn::terminal
