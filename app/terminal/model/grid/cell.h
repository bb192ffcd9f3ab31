#pragma once

#include <cstdint>
#include <memory>

#include <boost/container/small_vector.hpp>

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
// Flags that make a cell count as non-empty even when it shows a space.
inline constexpr uint16_t kVisibleMarks = 0x0e59;
}  // namespace cell_flags

// Zero-width characters (combining marks and the like) drawn over a cell's own character;
// the first few live inline, so a combining mark costs one allocation.
using ZeroWidthChars = boost::container::small_vector<char32_t, 4>;
struct CellExtra {
  ZeroWidthChars zero_width;

  // Combining marks come and go with every overwritten cell, so freed blocks are kept for
  // reuse instead of going back to the general heap.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);
};

// One character position. Kept at 24 bytes: the zero-width characters live out of line.
struct Cell {
  std::unique_ptr<CellExtra> extra;
  char32_t c = U' ';
  Color fg = NamedColor::Foreground;
  Color bg = NamedColor::Background;
  uint16_t flags = 0;

  Cell() = default;
  Cell(const Cell& other)
      : extra(other.extra ? std::make_unique<CellExtra>(*other.extra) : nullptr),
        c(other.c), fg(other.fg), bg(other.bg), flags(other.flags) {}
  Cell& operator=(const Cell& other) {
    if (this != &other) {
      extra = other.extra ? std::make_unique<CellExtra>(*other.extra) : nullptr;
      c = other.c;
      fg = other.fg;
      bg = other.bg;
      flags = other.flags;
    }
    return *this;
  }
  Cell(Cell&&) noexcept = default;
  Cell& operator=(Cell&&) noexcept = default;

  static Cell blank(Color background) {
    Cell cell;
    cell.bg = background;
    return cell;
  }

  bool has(uint16_t flag) const { return (flags & flag) != 0; }
  const ZeroWidthChars* zero_width() const {
    return extra && !extra->zero_width.empty() ? &extra->zero_width : nullptr;
  }
  void push_zero_width(char32_t ch) {
    if (!extra) {
      extra = std::make_unique<CellExtra>();
    }
    extra->zero_width.push_back(ch);
  }

  // Becomes a blank cell with background `background`, dropping zero-width characters.
  void reset(Color background) {
    extra.reset();
    c = U' ';
    fg = NamedColor::Foreground;
    bg = background;
    flags = 0;
  }

  // A space or tab in default colours without visible marks; trailing empty cells are dropped
  // when rows shrink or reflow.
  bool is_empty() const {
    return (c == U' ' || c == U'\t') && bg == Color(NamedColor::Background) &&
           fg == Color(NamedColor::Foreground) && (flags & cell_flags::kVisibleMarks) == 0 &&
           zero_width() == nullptr;
  }

  friend bool operator==(const Cell& a, const Cell& b) {
    bool same_extra = (a.zero_width() == nullptr && b.zero_width() == nullptr) ||
                      (a.zero_width() && b.zero_width() && *a.zero_width() == *b.zero_width());
    return a.c == b.c && a.fg == b.fg && a.bg == b.bg && a.flags == b.flags && same_extra;
  }
};
static_assert(sizeof(Cell) <= 24, "a cell is at most 24 bytes");

}  // namespace vorn::terminal
