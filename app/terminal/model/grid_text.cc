/*
 * Copies a range of grid cells into UTF-8 text, optionally with SGR sequences that keep the
 * styling. The main loop walks the rows, skips the spacer cells of wide characters and joins rows
 * that wrap. When styling is wanted it compares each cell's style with the last one written and
 * emits a sequence only on a change, so a run of equally styled cells costs one sequence.
 */
#include "app/terminal/model/grid_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/logging.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

// A cell's flags also hold layout bits such as kWrapline and kWideSpacer. Masking them out keeps
// them from looking like a style change.
constexpr uint16_t kStyleFlags = cell_flags::kBold | cell_flags::kDim | cell_flags::kItalic |
                                 cell_flags::kUnderline | cell_flags::kDoubleUnderline |
                                 cell_flags::kReverse | cell_flags::kHidden | cell_flags::kStrike;

struct Style {
  Color fg = NamedColor::Foreground;
  Color bg = NamedColor::Background;
  uint16_t flags = 0;
  friend bool operator==(const Style&, const Style&) = default;
};

// `base` is 30 for the foreground and 40 for the background.
void append_color(std::string& sgr, const Color& color, int base) {
  switch (color.kind()) {
    case Color::Kind::Named: {
      auto slot = static_cast<uint16_t>(color.named());
      if (slot < 8) {
        sgr += fmt::format(";{}", base + slot);
      } else if (slot < 16) {
        // Slots 8 to 15 take the bright codes: foreground slot 9 gives 30 + 60 + 9 - 8 = 91.
        sgr += fmt::format(";{}", base + 60 + slot - 8);
      }
      // Default and derived slots (foreground, dim colours...) are what a reset gives.
      break;
    }
    case Color::Kind::Indexed:
      sgr += fmt::format(";{};5;{}", base + 8, color.index());
      break;
    case Color::Kind::Spec: {
      Rgba rgb = color.rgb();
      sgr += fmt::format(";{};2;{};{};{}", base + 8, rgb.r, rgb.g, rgb.b);
      break;
    }
  }
}

// A full style change: reset, then everything the new style sets.
std::string sgr_for(const Style& style) {
  // Starting with 0 means that attributes which went off need no codes of their own. Bold with
  // foreground slot 1 on the default background gives `ESC[0;1;31m`.
  std::string sgr = "\x1b[0";
  static constexpr std::pair<uint16_t, int> kAttrs[] = {
      {cell_flags::kBold, 1},      {cell_flags::kDim, 2},    {cell_flags::kItalic, 3},
      {cell_flags::kUnderline, 4}, {cell_flags::kReverse, 7}, {cell_flags::kHidden, 8},
      {cell_flags::kStrike, 9},    {cell_flags::kDoubleUnderline, 21},
  };
  for (auto [flag, code] : kAttrs) {
    if (style.flags & flag) sgr += fmt::format(";{}", code);
  }
  append_color(sgr, style.fg, 30);
  append_color(sgr, style.bg, 40);
  sgr += 'm';
  return sgr;
}

}  // namespace

std::string bounds_to_string(const Grid& grid, Point start, Point end,
                             bool include_escape_sequences) {
  std::string text;
  if (end < start) return text;
  // The start row is not after the end row here, so checking the end covers both.
  if (end.row >= grid.total_lines()) {
    base::logger("vorn::terminal::model")
        ->error("Row {} is outside the grid of {} rows", end.row, grid.total_lines());
    return text;
  }
  const Style plain;
  // Equal to `plain` at first, so default cells at the front write no sequence.
  Style current;
  for (size_t r = start.row; r <= end.row; ++r) {
    const Row& row = grid.absolute_row(r);
    const size_t last_col = std::min(r == end.row ? end.col : row.size() - 1, row.size() - 1);
    // The flag sits on the row's last cell. A wrapped row keeps its trailing blanks, because its
    // text goes on in the next row.
    const bool wraps = row[row.size() - 1].has(cell_flags::kWrapline);
    const size_t first_col = r == start.row ? start.col : 0;
    // Trailing blanks of a row that ends a line carry nothing.
    const size_t stop = wraps ? last_col + 1 : std::min(last_col + 1, row.line_length());
    for (size_t col = first_col; col < stop; ++col) {
      const Cell& cell = row[col];
      if (cell.has(cell_flags::kWideSpacer) || cell.has(cell_flags::kLeadingWideSpacer)) continue;
      if (include_escape_sequences) {
        Style style{cell.fg, cell.bg, static_cast<uint16_t>(cell.flags & kStyleFlags)};
        if (style != current) {
          text += sgr_for(style);
          current = style;
        }
      }
      // Each cell stands for its own column; a real tab would jump to a tab stop when the text is
      // fed back and shift what follows.
      base::append_utf8(text, cell.c == U'\t' ? U' ' : cell.c);
      if (const auto* zero_width = cell.zero_width()) {
        for (char32_t z : *zero_width) base::append_utf8(text, z);
      }
    }
    // The last row gets no line end, even when the range covers it whole.
    if (r != end.row && !wraps) text += include_escape_sequences ? "\r\n" : "\n";
  }
  if (include_escape_sequences && current != plain) text += "\x1b[0m";
  return text;
}

}  // namespace vorn::terminal
