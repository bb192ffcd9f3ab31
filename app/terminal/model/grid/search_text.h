#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/terminal/model/grid/grid.h"

namespace vorn::terminal {

// The text of a grid as find searches it: each logical line (rows joined by WRAPLINE) as UTF-8,
// ended by `kLineEnd`. The cell of a byte is worked out only when asked for, which find does
// for the first and last byte of each match.
class SearchText {
 public:
  // Never part of valid UTF-8, so no pattern that cannot match any byte (`\C`) matches it: a
  // match never spans two lines.
  static constexpr char kLineEnd = '\xff';

  // Without `blank_tails` the blank cells that end a line are left out: for queries that can
  // never match a space.
  SearchText(const Grid& grid, bool blank_tails);

  bool blank_tails() const { return blank_tails_; }
  const std::string& text() const { return text_; }
  // Each logical line's [begin, end) in `text`, top to bottom; `end` is where its `kLineEnd` is.
  const std::vector<std::pair<size_t, size_t>>& lines() const { return lines_; }

  // The cell whose text holds the byte at `offset` (not a `kLineEnd`).
  Point cell_at(const Grid& grid, size_t offset) const;

 private:
  // Appends the row's text; true when each of its cells is one byte of it.
  bool append_row(const Row& row, bool with_blank_tail);

  bool blank_tails_;
  std::string text_;
  // Where each row's text starts.
  std::vector<size_t> row_starts_;
  std::vector<bool> one_byte_cells_;
  std::vector<std::pair<size_t, size_t>> lines_;
};

}  // namespace vorn::terminal
