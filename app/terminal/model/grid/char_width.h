#pragma once

#include <cstdint>

namespace vorn::terminal {

// Cells a printed character takes: 0 (drawn over the previous cell), 1 or 2; -1 for controls,
// which are not printed.
int char_width(char32_t c);

// Planes 0 and 1 (nearly all text, emoji included) have a table of their own. A loop over many
// characters fetches it once and looks each one up inline.
inline constexpr char32_t kDirectWidthLimit = 0x20000;
const int8_t* direct_widths();
inline int char_width(char32_t c, const int8_t* direct) {
  return c < kDirectWidthLimit ? direct[c] : char_width(c);
}

}  // namespace vorn::terminal
