// Reading text back out of a grid: plain and styled text, words and brackets.
#include <fmt/format.h>

#include <utility>

#include "app/terminal/model/grid/grid_handler.h"
#include "app/terminal/model/grid/grid_iterator.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

using namespace cell_flags;

// A space that carries a combining mark is content and is not bare. Colours and styles are not
// looked at, so `line_length` trims coloured spaces at the end of a row too.
bool is_bare_space(const Row& row, size_t col) {
  return row[col].c == U' ' && row.zero_width(col).empty();
}

// words::is_word_separator of the editor's word boundaries.
bool is_word_separator(char32_t c) {
  if (c == U'\t' || c == U'\n' || c == U'\f' || c == U'\r' || c == U' ') return true;
  // Must come before the ranges below, since `_` is 0x5F and would fall within 0x5B to 0x60.
  if (c == U'_') return false;
  return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
         (c >= 0x7B && c <= 0x7E);
}

// Neither half of a double-width character, nor the spacer left before a wrapped one, ends a word,
// whatever character the cell holds.
bool stops_word(const Cell& cell) {
  return is_word_separator(cell.c) && !cell.has(kWide | kWideSpacer | kLeadingWideSpacer);
}

// Must hold every flag tested in `write_styled`: one missing here would be lost from cells in
// default colours, which take the short way out.
constexpr uint16_t kWrittenStyles = kBold | kDim | kItalic | kUnderline | kDoubleUnderline |
                                    kCurlyUnderline | kReverse | kHidden | kStrike;

// Each styled cell opens and resets its own sequence, so no state passes between cells. Colours
// come before styles: palette colour 1 in bold gives `38;5;1;1`.
void write_styled(std::string& out, const Cell& cell) {
  bool fg_default = cell.fg == Color(NamedColor::Foreground);
  bool bg_default = cell.bg == Color(NamedColor::Background);
  // Most cells of a long output are plain; they need none of the work below.
  if (fg_default && bg_default && !cell.has(kWrittenStyles)) {
    base::append_utf8(out, cell.c);
    return;
  }
  std::string colors;
  if (!fg_default) colors = color_to_escape_sequence("38;5", "38;2", cell.fg);
  if (!bg_default) {
    if (!colors.empty()) colors += ';';
    colors += color_to_escape_sequence("48;5", "48;2", cell.bg);
  }
  std::string styles;
  auto add = [&styles](const char* code) {
    if (!styles.empty()) styles += ';';
    styles += code;
  };
  // Dim, reverse, hidden and double underline are kept too, so that a restored block looks as
  // it did (concealed text stays concealed). Double underline is written as 4:2, which our
  // own SGR reading maps back to it (21 would read as CancelBold).
  if (cell.has(kBold)) add("1");
  if (cell.has(kDim)) add("2");
  if (cell.has(kItalic)) add("3");
  if (cell.has(kUnderline)) add("4");
  if (cell.has(kDoubleUnderline)) add("4:2");
  if (cell.has(kCurlyUnderline)) add("4:3");
  if (cell.has(kReverse)) add("7");
  if (cell.has(kHidden)) add("8");
  if (cell.has(kStrike)) add("9");
  if (colors.empty() && styles.empty()) {
    base::append_utf8(out, cell.c);
  } else {
    out += "\x1b[" + colors + (!colors.empty() && !styles.empty() ? ";" : "") + styles + "m";
    base::append_utf8(out, cell.c);
    out += "\x1b[0m";
  }
}

}  // namespace

// The prefixes choose between foreground and background: "38;2" with the colour 255, 0, 10 gives
// `38;2;255;0;10`. Alpha is left out.
std::string color_to_escape_sequence(std::string_view palette_prefix, std::string_view rgb_prefix,
                                     const Color& color) {
  switch (color.kind()) {
    case Color::Kind::Spec: {
      Rgba c = color.rgb();
      return fmt::format("{};{};{};{}", rgb_prefix, c.r, c.g, c.b);
    }
    case Color::Kind::Indexed:
      return fmt::format("{};{}", palette_prefix, color.index());
    case Color::Kind::Named:
      return fmt::format("{};{}", palette_prefix, static_cast<uint16_t>(color.named()));
  }
  return {};
}

size_t GridHandler::line_length(AbsoluteRow row) const {
  const Row& r = grid_.absolute_row(row);
  // Spaces at the end of a wrapped row lie inside a longer line, so the full width counts. Other
  // rows lose them, and a blank row has length 0.
  if (r[r.size() - 1].has(kWrapline)) return r.size();
  size_t n = r.size();
  while (n > 0 && is_bare_space(r, n - 1)) --n;
  return n;
}

void GridHandler::append_row_to_string(std::string& out, AbsoluteRow r, size_t first, size_t last,
                                       bool with_colors, bool with_hidden) const {
  const Row& row = grid_.absolute_row(r);
  const size_t length = line_length(r);
  const size_t stop = std::min(length, last + 1);
  // A range that starts on the right half of a wide character takes in the whole character;
  // otherwise the spacer would be skipped and the character lost.
  if (first < row.size() && row[first].has(kWideSpacer) && first > 0) --first;
  bool after_tab = false;
  for (size_t col = first; col < stop; ++col) {
    const Cell& cell = row[col];
    // The cells a tab jumped over are not text. With a tab at column 1 and the next stop at 8,
    // columns 2 to 7 are skipped and column 8 is read again.
    if (after_tab) {
      if (!is_tab_stop(Column(col))) continue;
      after_tab = false;
    }
    if (cell.has(kWideSpacer | kLeadingWideSpacer)) continue;
    // One space keeps the place of a concealed character, and leaving here also keeps its
    // combining marks out of the text.
    if (!with_hidden && cell.has(kHidden)) {
      out += ' ';
      continue;
    }
    if (with_colors) {
      write_styled(out, cell);
    } else {
      base::append_utf8(out, cell.c);
    }
    for (char32_t c : row.zero_width(col)) base::append_utf8(out, c);
    if (cell.c == U'\t') after_tab = true;
  }
  const bool continues = length > 0 && row[length - 1].has(kWrapline);
  // A break is written only when the range reaches the last column and the line ends on this row,
  // so wrapped rows join and a range ending mid-row adds none.
  if (last == grid_.columns() - 1 && !continues) out += with_colors ? "\r\n" : "\n";
}

void GridHandler::append_range_end(std::string& out, AbsoluteRow last) const {
  // A wide character that did not fit at the end of the last row is completed from the next.
  if (last.value + 1 >= grid_.total_lines()) return;
  const size_t columns = grid_.columns();
  const Row& row = grid_.absolute_row(last);
  const size_t length = line_length(last);
  // The spacer writes nothing itself. After `abcd` in five columns, a wide character leaves the
  // spacer in column 4 and is read here from column 0 of the next row.
  if (length >= 2 && length == columns && row[columns - 1].has(kLeadingWideSpacer)) {
    base::append_utf8(out, grid_.absolute_row(last + 1)[0].c);
  }
}

// `end` is exclusive here, unlike in `bounds_to_string`, and no final line break is removed, so
// the results of adjoining ranges can be put one after another.
void GridHandler::append_rows_to_string(std::string& out, AbsoluteRow first, AbsoluteRow end,
                                        bool with_colors, bool with_hidden) const {
  const size_t last_col = grid_.columns() - 1;
  for (AbsoluteRow r = first; r < end && r.value < grid_.total_lines(); ++r) {
    append_row_to_string(out, r, 0, last_col, with_colors, with_hidden);
  }
}

std::string GridHandler::bounds_to_string(Point start, Point end, bool with_colors,
                                          bool with_hidden) const {
  std::string out;
  if (start.row > end.row) return out;
  const size_t columns = grid_.columns();
  // Room for plain text; a long output otherwise grows the string many times over.
  out.reserve((std::min(end.row.value + 1, grid_.total_lines()) - start.row.value) * (columns + 2));
  for (AbsoluteRow r = start.row; r <= end.row && r.value < grid_.total_lines(); ++r) {
    append_row_to_string(out, r, r == start.row ? start.col.value : 0,
                         r == end.row ? end.col.value : columns - 1, with_colors, with_hidden);
  }
  append_range_end(out, end.row);
  if (!with_colors) {
    if (!out.empty() && out.back() == '\n') out.pop_back();
    if (!out.empty() && out.back() == '\r') out.pop_back();
  }
  return out;
}

// Tests the next cell before moving onto it, and never the starting one. In `foo bar_baz`, column
// 5 leads back to 4, because column 3 is a space.
Point GridHandler::semantic_search_left(Point point) const {
  point.row = std::min(point.row, AbsoluteRow(grid_.total_lines() - 1));
  const size_t columns = grid_.columns();
  while (true) {
    if (point.col.value == 0) {
      if (point.row.value == 0) return point;
      const Row& above = grid_.absolute_row(point.row - 1);
      const Cell& cell = above[columns - 1];
      if (!cell.has(kWrapline) || stops_word(cell)) return point;
      point = {point.row - 1, Column(columns - 1)};
    } else {
      const Cell& cell = grid_.absolute_row(point.row)[point.col.value - 1];
      if (stops_word(cell)) return point;
      --point.col;
    }
  }
}

Point GridHandler::semantic_search_right(Point point) const {
  point.row = std::min(point.row, AbsoluteRow(grid_.total_lines() - 1));
  const size_t columns = grid_.columns();
  while (true) {
    const Row& row = grid_.absolute_row(point.row);
    if (point.col.value + 1 >= columns) {
      // Here the flag of the current row decides, and the last row of the grid ends the search
      // even if the flag is set.
      if (!row[columns - 1].has(kWrapline) || point.row.value + 1 >= grid_.total_lines()) {
        return point;
      }
      const Cell& next = grid_.absolute_row(point.row + 1)[0];
      if (stops_word(next)) return point;
      point = {point.row + 1, Column(0)};
    } else {
      if (stops_word(row[point.col.value + 1])) return point;
      ++point.col;
    }
  }
}

std::optional<Point> GridHandler::bracket_search(Point point) const {
  if (point.row.value >= grid_.total_lines() || point.col.value >= grid_.columns()) {
    return std::nullopt;
  }
  char32_t c = grid_.absolute_row(point.row)[point.col.value].c;
  // Each opening bracket with its closing one: the search runs forward from an opening one.
  constexpr std::pair<char32_t, char32_t> kBracketPairs[] = {
      {U'(', U')'}, {U'[', U']'}, {U'{', U'}'}, {U'<', U'>'}};
  char32_t partner = 0;
  bool forward = false;
  for (const auto& [open, close] : kBracketPairs) {
    if (c == open || c == close) {
      forward = c == open;
      partner = forward ? close : open;
    }
  }
  if (partner == 0) return std::nullopt;
  // Counts nested pairs of the same kind; other brackets are ignored. In `(a(b)c)` from column 0,
  // the bracket at 2 raises the depth to 1, the one at 4 lowers it to 0, and the one at 6 is
  // returned.
  int depth = 0;
  GridIterator it(grid_, point);
  while (const Cell* cell = forward ? it.next() : it.prev()) {
    if (cell->c == partner) {
      if (depth == 0) return it.point();
      --depth;
    } else if (cell->c == c) {
      ++depth;
    }
  }
  return std::nullopt;
}

}  // namespace vorn::terminal
