#pragma once

#include <string>

#include "app/terminal/model/grid.h"

namespace vorn::terminal {

// The text of the cells from `start` through `end` (inclusive; rows counted from the oldest
// history row). A row that does not wrap into the next ends with a line feed, or with CR LF
// when escape sequences are included; trailing blank cells of such a row are left out. With
// escape sequences, colour and attribute changes are written as SGR sequences, so that
// feeding the text into a grid of the same width reproduces the styled rows.
std::string bounds_to_string(const Grid& grid, Point start, Point end,
                             bool include_escape_sequences);

}  // namespace vorn::terminal
