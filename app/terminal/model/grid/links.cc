/*
 * Finds URLs and possible file paths in the text of a terminal grid. The URL search feeds cells
 * one at a time through a small state machine that keeps its state across soft-wrapped rows. The
 * path search cuts the text on both sides of a cell into fragments, joins them over a wrap, and
 * pairs every start with every end to build candidates, from which a line and column suffix is
 * split off. Positions are worked out by treating the buffer as one flat run of cells. The grid is
 * only read.
 */
#include "app/terminal/model/grid/links.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "app/terminal/model/grid/grid_handler.h"
#include "base/fatal.h"
#include "base/logging.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

using namespace cell_flags;

// The colon is a separator while "/" and "." are not, so "src/a.cc:12" becomes the fragments
// "src/a.cc", ":" and "12", and candidates exist both with and without the number.
bool is_file_link_separator(char32_t c) {
  switch (c) {
    case U'\t': case U' ': case U'(': case U')': case U':': case U'\\': case U',': case U'"':
    case U'\'': case U'[': case U']': case U'{': case U'}': case U'<': case U'>': case U';':
    case U'|': case U'`': case U'=':
      return true;
    default:
      return false;
  }
}

// The wrap flag sits on the row's last cell, so the row must hold at least one cell.
bool row_wraps(const Grid& grid, AbsoluteRow row) {
  const Row& r = grid.absolute_row(row);
  return r[r.size() - 1].has(kWrapline);
}

// Character-by-character URL recogniser: a known scheme and its colon, then the characters a
// URL may hold, with parentheses and brackets balanced.
class UrlRecognizer {
 public:
  // Ranges are appended to the caller's vector, which is held by reference and must outlive the
  // recogniser.
  explicit UrlRecognizer(std::vector<PointRange>& out) : out_(out) {}

  // Leaves the ranges already reported alone: a URL that ends here keeps the last end that feed()
  // gave it.
  void reset() {
    state_ = State::Start;
    scheme_.clear();
    parens_ = brackets_ = 0;
    started_ = false;
  }

  void feed(char32_t c, Point p) {
    bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    char lower = letter ? static_cast<char>(c | 0x20) : 0;
    switch (state_) {
      case State::Start:
      // A run of letters that cannot be a scheme is waited out until a non-letter, so "xhttp:"
      // does not match from its "h" onwards.
      case State::OtherWord:
        if (!letter) {
          reset();
        } else if (state_ == State::Start) {
          scheme_ = std::string(1, lower);
          scheme_start_ = p;
          state_ = is_scheme_prefix(scheme_) ? State::Scheme : State::OtherWord;
        }
        return;
      case State::Scheme:
        if (letter) {
          scheme_.push_back(lower);
          if (!is_scheme_prefix(scheme_)) state_ = State::OtherWord;
        } else if (c == U':' && is_scheme(scheme_)) {
          // No range is reported yet. The first character accepted after the colon does that, so
          // "http:" followed by a space yields nothing.
          state_ = State::Url;
        } else {
          reset();
        }
        return;
      case State::Url:
        if (ends_url(c)) {
          reset();
          return;
        }
        if (c == U'(') ++parens_;
        if (c == U'[') ++brackets_;
        if (c == U')' || c == U']') {
          uint8_t& depth = c == U')' ? parens_ : brackets_;
          if (depth == 0) {
            reset();
            return;
          }
          --depth;
        }
        if (!started_) {
          out_.push_back({scheme_start_, p});
          started_ = true;
        } else {
          // The last range belongs to this URL, since reset() clears started_ before another one
          // can begin.
          out_.back().end = p;
        }
        return;
    }
  }

 private:
  enum class State { Start, Scheme, OtherWord, Url };
  // Entries must be lower-case ASCII letters only: feed() lower-cases what it collects and leaves
  // the Scheme state at anything but a letter.
  static constexpr std::string_view kSchemes[] = {"http", "https", "ftp",    "file",   "mailto",
                                                  "news", "gemini", "git", "gopher", "ssh"};
  // A complete scheme counts as its own prefix, which keeps the state at "http" open for both the
  // colon and the "s" of "https".
  static bool is_scheme_prefix(std::string_view s) {
    for (auto scheme : kSchemes) {
      if (scheme.starts_with(s)) return true;
    }
    return false;
  }
  static bool is_scheme(std::string_view s) {
    for (auto scheme : kSchemes) {
      if (scheme == s) return true;
    }
    return false;
  }
  // Control characters, both the ones below the space and the range from 0x7F to 0x9F, end a URL
  // as well as the listed punctuation.
  static bool ends_url(char32_t c) {
    if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) return true;
    switch (c) {
      case U' ': case U'"': case U'\\': case U'<': case U'>': case U'^': case U'`': case U'{':
      case U'|': case U'}': case U'\u27E8': case U'\u27E9':
        return true;
      default:
        return false;
    }
  }

  std::vector<PointRange>& out_;
  State state_ = State::Start;
  std::string scheme_;
  Point scheme_start_;
  uint8_t parens_ = 0;
  uint8_t brackets_ = 0;
  bool started_ = false;
};

// A line (and column) suffix at the very end of a candidate: where it starts and its numbers.
struct LineColumnSuffix {
  // The offset where the suffix is cut off. The two views below point into the searched string, so
  // they must be read before it is altered; an empty column means the suffix had none.
  size_t start = 0;
  std::string_view line;
  std::string_view column;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The start of the run of digits that ends at `end`.
size_t digits_start(std::string_view s, size_t end) {
  while (end > 0 && is_digit(s[end - 1])) --end;
  return end;
}

// `number` is the digits ending at `end`, with `before` just in front of them; the start of
// `before`, or nothing.
std::optional<size_t> match_number_after(std::string_view s, size_t end, std::string_view before,
                                         std::string_view& number) {
  // For "a.cc:12" with end 7 and ":" before the number, the digits start at 5, the number is "12"
  // and the result is 4. The length check comes before the subtraction, which would otherwise wrap
  // around. On failure the number is left as it was.
  const size_t digits = digits_start(s, end);
  if (digits == end || digits < before.size() ||
      s.substr(digits - before.size(), before.size()) != before) {
    return std::nullopt;
  }
  number = s.substr(digits, end - digits);
  return digits - before.size();
}

// "<open>line,column<close>" with an optional space after the comma, as in "[3, 4]" or "(3,4)".
std::optional<LineColumnSuffix> match_pair(std::string_view s, char open, char close) {
  if (s.empty() || s.back() != close) return std::nullopt;
  LineColumnSuffix found;
  // Works backwards from the closing bracket, and the line number must end where the comma begins.
  // In "[3, 4]" the column is found first, the comma sits at offset 2, and "3" is then matched
  // back to the bracket at offset 0.
  auto comma = match_number_after(s, s.size() - 1, ",", found.column);
  if (!comma) comma = match_number_after(s, s.size() - 1, ", ", found.column);
  if (!comma) return std::nullopt;
  auto start = match_number_after(s, *comma, std::string_view(&open, 1), found.line);
  if (!start) return std::nullopt;
  found.start = *start;
  return found;
}

// The six line/column suffixes; where several match, the last of them wins: ":line",
// ":line:column", "[line, column]", `", line N, column M`, `", line N, in` and "(line, column)".
std::optional<LineColumnSuffix> line_and_column_suffix(std::string_view s) {
  // Every suffix ends in a digit, "]", ")" or the "n" of ", in".
  if (s.empty() || !(is_digit(s.back()) || s.back() == ']' || s.back() == ')' || s.back() == 'n')) {
    return std::nullopt;
  }
  std::optional<LineColumnSuffix> result;
  LineColumnSuffix found;
  if (auto start = match_number_after(s, s.size(), ":", found.line)) {
    result = LineColumnSuffix{*start, found.line, {}};
  }
  if (auto column = match_number_after(s, s.size(), ":", found.column)) {
    if (auto start = match_number_after(s, *column, ":", found.line)) {
      result = LineColumnSuffix{*start, found.line, found.column};
    }
  }
  if (auto pair = match_pair(s, '[', ']')) result = pair;
  if (auto column = match_number_after(s, s.size(), ", column ", found.column)) {
    // The text in front of the number includes the file name's closing quote, so cutting the
    // suffix removes the quote too.
    if (auto start = match_number_after(s, *column, "\", line ", found.line)) {
      result = LineColumnSuffix{*start, found.line, found.column};
    }
  }
  constexpr std::string_view kIn = ", in";
  if (s.ends_with(kIn)) {
    if (auto start = match_number_after(s, s.size() - kIn.size(), "\", line ", found.line)) {
      result = LineColumnSuffix{*start, found.line, {}};
    }
  }
  if (auto pair = match_pair(s, '(', ')')) result = pair;
  return result;
}

// Expects digits only. Overflow is tested before multiplying, so the largest 64-bit value still
// parses and one more gives nothing.
std::optional<uint64_t> parse_u64(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    uint64_t d = static_cast<uint64_t>(c - '0');
    if (value > (UINT64_MAX - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  return value;
}

// "~" alone or "~/..." stands for the home directory.
bool starts_with_home_tilde(std::string_view text) {
  return !text.empty() && text[0] == '~' && (text.size() == 1 || text[1] == '/');
}

// Stops at the first cell of the buffer. With 80 columns, 10 cells back from row 2, column 5 is
// index 165 - 10 = 155, which is row 1, column 75.
Point move_back(Point p, size_t cells, size_t columns) {
  size_t index = p.row.value * columns + p.col.value;
  index -= std::min(index, cells);
  return {AbsoluteRow(index / columns), Column(index % columns)};
}

// The counterpart of move_back(), stopping at the buffer's last cell.
Point move_forward(Point p, size_t cells, const Grid& grid) {
  size_t columns = grid.columns();
  size_t last = grid.total_lines() * columns - 1;
  size_t index = std::min(p.row.value * columns + p.col.value + cells, last);
  return {AbsoluteRow(index / columns), Column(index % columns)};
}

// Joins two fragment lists across a wrap: separator-free pieces on both sides become one.
std::vector<Fragment> join(std::vector<Fragment> a, std::vector<Fragment> b) {
  // Only the two pieces that touch at the wrap are merged: "src/ma" and "in.cc" become
  // "src/main.cc" with their cell counts added. If either is a separator, both stay apart.
  if (!a.empty() && !b.empty() && !a.back().has_separator() && !b.front().has_separator()) {
    a.back().text += b.front().text;
    a.back().cells += b.front().cells;
    b.erase(b.begin());
  }
  for (auto& f : b) a.push_back(std::move(f));
  return a;
}

}  // namespace

bool Fragment::has_separator() const {
  // All separators are ASCII, so bytes of 0x80 and above, which belong to multi-byte UTF-8
  // characters, can be passed over without decoding.
  for (unsigned char c : text) {
    if (c < 0x80 && is_file_link_separator(c)) return true;
  }
  return false;
}

std::vector<PointRange> url_search(const GridHandler& handler, AbsoluteRow first_row,
                                   AbsoluteRow end_row) {
  const Grid& grid = handler.grid();
  const AbsoluteRow total(grid.total_lines());
  // Rows past the end are logged and clamped rather than read. A range with nothing left in it
  // returns no links.
  if (first_row > total || end_row > total) {
    static const auto log = base::logger("vorn::terminal::model::grid_handler");
    log->error("Passed incorrect rows: start - {}, end - {}, while total rows - {}.",
               first_row.value, end_row.value, total.value);
    first_row = std::min(first_row, total);
    end_row = std::min(end_row, total);
  }
  std::vector<PointRange> links;
  // The state starts empty at the first row, so a URL whose scheme lies in a row above it is not
  // found.
  UrlRecognizer recognizer(links);
  for (AbsoluteRow r = first_row; r < end_row; ++r) {
    const Row& row = grid.absolute_row(r);
    size_t limit = std::min(handler.line_length(r), grid.columns());
    for (size_t col = 0; col < limit; ++col) {
      const Cell& cell = row[col];
      // Spacers only fill out double-width characters; feeding their blanks would end a URL in the
      // middle of such text.
      if (cell.has(kWideSpacer | kLeadingWideSpacer)) continue;
      recognizer.feed(cell.c, Point{r, Column(col)});
    }
    // Without a soft wrap the text ends with the row, so a scheme or URL must not run on into the
    // next one. The zero check also guards the index.
    if (limit == 0 || !row[limit - 1].has(kWrapline)) recognizer.reset();
  }
  return links;
}

std::vector<Fragment> line_to_fragments(const GridHandler& handler, AbsoluteRow row, Column first,
                                        Column last, bool keep_start) {
  std::vector<Fragment> out;
  const Grid& grid = handler.grid();
  if (row.value >= grid.total_lines()) return out;
  const Row& cells = grid.absolute_row(row);
  size_t first_col = first.value;
  // Both column bounds are inclusive, hence the + 1; cells past the line's length yield nothing.
  size_t stop = std::min(handler.line_length(row), last.value + 1);
  if (!keep_start && first_col < cells.size() && first_col > 0 &&
      cells[first_col].has(kWideSpacer)) {
    --first_col;
  }
  Fragment current;
  bool skipping = false;
  for (size_t col = first_col; col < stop; ++col) {
    const Cell& cell = cells[col];
    if (skipping) {
      // Cells between a tab and the next tab stop are filler and make no fragments: with stops
      // every eight columns, a tab in column 3 lets text resume at column 8.
      if (!handler.is_tab_stop(Column(col))) continue;
      skipping = false;
    }
    if (cell.has(kLeadingWideSpacer)) {
      ++current.cells;
    } else if (cell.has(kWideSpacer)) {
      if (!current.text.empty()) ++current.cells;
    } else if (is_file_link_separator(cell.c)) {
      // Each separator becomes a fragment of its own, so a candidate path can start, end or run
      // across one, as a name with spaces needs.
      if (!current.text.empty()) out.push_back(std::exchange(current, {}));
      Fragment separator;
      base::append_utf8(separator.text, cell.c);
      separator.cells = 1;
      out.push_back(std::move(separator));
      skipping = cell.c == U'\t';
    } else {
      base::append_utf8(current.text, cell.c);
      // Zero-width characters add text but no cell, which is why text length and cell count are
      // tracked apart.
      for (char32_t c : cells.zero_width(col)) base::append_utf8(current.text, c);
      ++current.cells;
    }
  }
  if (stop < cells.size() && !current.text.empty() && cells[stop].has(kWideSpacer)) {
    ++current.cells;
  }
  if (!current.text.empty()) out.push_back(std::move(current));
  return out;
}

std::vector<PossiblePath> possible_file_paths_at_point(const GridHandler& handler, Point point) {
  const Grid& grid = handler.grid();
  std::vector<PossiblePath> out;
  if (point.row.value >= grid.total_lines()) return out;
  const size_t columns = grid.columns();
  const Column last_col(columns - 1);
  const AbsoluteRow r = point.row;
  const Column c = point.col;
  bool continues_above = r.value > 0 && row_wraps(grid, r - 1);
  bool continues_below = r.value + 1 < grid.total_lines() && row_wraps(grid, r);
  // At most one wrapped row on either side is read, and only this many of its cells. With 80
  // columns that is columns 29 to 79 above and 0 to 50 below.
  constexpr size_t kNeighbourCells = 51;

  std::vector<Fragment> before;
  if (c.value > 0) before = line_to_fragments(handler, r, Column(0), c - 1, false);
  if (continues_above) {
    Column from(columns > kNeighbourCells ? columns - kNeighbourCells : 0);
    before = join(line_to_fragments(handler, r - 1, from, last_col, false), std::move(before));
  }
  std::vector<Fragment> after = line_to_fragments(handler, r, c, last_col, true);
  if (continues_below) {
    after = join(std::move(after),
                 line_to_fragments(handler, r + 1, Column(0),
                                   std::min(Column(kNeighbourCells - 1), last_col), false));
  }
  // With a separator or nothing to the left, the empty fragment adds a start at the pointer
  // itself; otherwise each candidate would have to include that separator. In the middle of a word
  // no such start is added, as it would cut the word. Looking at the first byte is enough, since a
  // separator stands alone in its fragment.
  if (before.empty() || (!before.back().text.empty() &&
                         is_file_link_separator(static_cast<unsigned char>(before.back().text[0])))) {
    before.push_back(Fragment{});
  }

  // Every pair of a start before the pointer and an end after it is a candidate, and this runs
  // on each pointer move: a candidate costs no more than building its own path. Starts and
  // ends are worked out once each, the text of all of them kept in one string per side.
  std::string prefix_text;
  size_t prefix_cells = 0;
  for (const Fragment& f : before) {
    prefix_text += f.text;
    prefix_cells += f.cells;
  }
  std::vector<std::pair<size_t, Point>> starts;  // offset in `prefix_text`, first cell
  size_t offset = 0;
  // The total shrinks to the distance from each fragment to the pointer. For "my dir/b.txt"
  // pointed at "b", the fragments "my", " " and "dir/" give distances 7, 5 and 4 at offsets 0, 2
  // and 3.
  for (const Fragment& f : before) {
    starts.emplace_back(offset, move_back(point, prefix_cells, columns));
    offset += f.text.size();
    prefix_cells -= f.cells;
  }
  std::string suffix_text;
  std::vector<std::pair<size_t, Point>> ends;  // length in `suffix_text`, last cell
  size_t suffix_cells = 0;
  for (const Fragment& f : after) {
    suffix_text += f.text;
    suffix_cells += f.cells;
    // The end is the last cell covered, so one less than the cells counted from the pointer.
    ends.emplace_back(suffix_text.size(),
                      move_forward(point, suffix_cells > 0 ? suffix_cells - 1 : 0, grid));
  }
  // getenv() returns null for an unset variable, which a string_view must not be built from; an
  // empty home turns the expansion off.
  const char* home_variable = std::getenv("HOME");
  const std::string_view home = home_variable ? home_variable : "";
  // Longest first: the earliest start, and for each start the furthest end.
  out.reserve(starts.size() * ends.size());
  for (const auto& [start_offset, start] : starts) {
    const std::string_view prefix = std::string_view(prefix_text).substr(start_offset);
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
      PossiblePath& path = out.emplace_back();
      path.path.reserve(prefix.size() + end->first);
      path.path.append(prefix).append(suffix_text, 0, end->first);
      const bool expand = !home.empty() && starts_with_home_tilde(path.path);
      if (auto suffix = line_and_column_suffix(path.path)) {
        // The numbers are parsed before the resize because they are views into this same string. A
        // line too large to parse leaves both numbers unset, yet the suffix is still cut.
        path.line = parse_u64(suffix->line);
        if (path.line && !suffix->column.empty()) path.column = parse_u64(suffix->column);
        path.path.resize(suffix->start);
      }
      // Done last, because the suffix offset refers to the text before the home directory replaces
      // the tilde.
      if (expand) path.path.replace(0, 1, home);
      // The range still covers the suffix that was cut from the path, so "a.cc:12" is spanned
      // whole.
      path.range = PointRange{start, end->second};
    }
  }
  return out;
}

// Stays within one row and does not follow wraps. The end column is exclusive, unlike the ranges
// above, and a row outside the buffer gives an empty span.
CellSpan fragment_boundary_at_point(const GridHandler& handler, Point point) {
  const Grid& grid = handler.grid();
  if (point.row.value >= grid.total_lines()) return {point, point};
  const Row& row = grid.absolute_row(point.row);
  const size_t columns = grid.columns();
  const size_t col = point.col.value;
  if (col >= row.size()) {
    return {{point.row, Column(handler.line_length(point.row))}, {point.row, Column(columns)}};
  }
  auto separator_at = [&](size_t at) {
    const Cell& cell = row[at];
    // Spacers count as part of the text, so the walk does not stop halfway through a double-width
    // character.
    return !cell.has(kWideSpacer | kLeadingWideSpacer) && is_file_link_separator(cell.c);
  };
  if (separator_at(col)) return {point, {point.row, point.col + 1}};
  size_t start = col;
  while (start > 0 && !separator_at(start - 1)) --start;
  // One past the last cell that is more than a bare space, or 0 for a blank row; it bounds the
  // walk to the right.
  size_t text_end = 0;
  for (size_t k = row.size(); k-- > 0;) {
    if (row[k].c != U' ' || !row.zero_width(k).empty()) {
      text_end = k + 1;
      break;
    }
  }
  size_t end = col + 1;
  while (end < text_end && !separator_at(end)) ++end;
  return {{point.row, Column(start)}, {point.row, Column(std::max(end, col + 1))}};
}

}  // namespace vorn::terminal
