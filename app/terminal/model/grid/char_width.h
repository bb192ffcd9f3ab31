#pragma once

#include <cstdint>

namespace vorn::terminal {

// Cells a printed character takes: 0 (drawn over the previous cell), 1 or 2; -1 for controls,
// which are not printed.
int char_width(char32_t c);

}  // namespace vorn::terminal
