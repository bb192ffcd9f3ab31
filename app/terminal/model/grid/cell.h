#pragma once

#include <cstdint>

#include "app/terminal/model/vt/color.h"

namespace vorn::terminal {

namespace cell_flags {
inline constexpr uint16_t kReverse = 0x0001;
inline constexpr uint16_t kBold = 0x0002;
inline constexpr uint16_t kItalic = 0x0004;
inline constexpr uint16_t kUnderline = 0x0008;
inline constexpr uint16_t kWrapline = 0x0010;
inline constexpr uint16_t kWide = 0x0020;
inline constexpr uint16_t kWideSpacer = 0x0040;
inline constexpr uint16_t kDim = 0x0080;
inline constexpr uint16_t kHidden = 0x0100;
inline constexpr uint16_t kStrike = 0x0200;
inline constexpr uint16_t kLeadingWideSpacer = 0x0400;
inline constexpr uint16_t kDoubleUnderline = 0x0800;
inline constexpr uint16_t kMaxCursorMark = 0x1000;
inline constexpr uint16_t kCurlyUnderline = 0x2000;
// Flags that make a cell count as non-empty even when it shows a space.
inline constexpr uint16_t kVisibleMarks = 0x2e59;
}  // namespace cell_flags

// One character position: the character, both colours and the flags in 16 bytes. Zero-width
// characters drawn over the cell (combining marks and the like) live in its row, which keeps
// them for the few cells that have any (`Row::zero_width`).
struct Cell {
  char32_t c = U' ';
  Color fg = NamedColor::Foreground;
  Color bg = NamedColor::Background;
  uint16_t flags = 0;

  static Cell blank(Color background) {
    Cell cell;
    cell.bg = background;
    return cell;
  }

  bool has(uint16_t flag) const { return (flags & flag) != 0; }

  // Becomes a blank cell with background `background`.
  void reset(Color background) {
    c = U' ';
    fg = NamedColor::Foreground;
    bg = background;
    flags = 0;
  }

  // A space or tab in default colours without visible marks; trailing empty cells are dropped
  // when rows shrink or reflow. The row also asks whether zero-width characters sit on it.
  bool is_empty() const {
    return (c == U' ' || c == U'\t') && bg == Color(NamedColor::Background) &&
           fg == Color(NamedColor::Foreground) && (flags & cell_flags::kVisibleMarks) == 0;
  }

  friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) <= 16, "a cell is at most 16 bytes");

}  // namespace vorn::terminal
