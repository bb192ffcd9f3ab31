#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/model/grid/selection.h"

namespace vorn::terminal {

class GridHandler;

// A piece of one row's text: one separator character, or a run of other characters.
struct Fragment {
  std::string text;
  size_t cells = 0;  // grid cells covered (a double-width character counts 2)
  bool has_separator() const;
};

// A candidate file path around the pointer, with the line and column that followed it.
struct PossiblePath {
  std::string path;  // leading tilde expanded, line/column suffix removed
  std::optional<uint64_t> line;
  std::optional<uint64_t> column;
  PointRange range;  // the cells covered, suffix included
  friend bool operator==(const PossiblePath&, const PossiblePath&) = default;
};

// Cells [start, end) of one row.
struct CellSpan {
  Point start;
  Point end;
  friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// The URLs of rows [first_row, end_row), in text order; a URL continues only across wrapped
// rows.
std::vector<PointRange> url_search(const GridHandler& grid, AbsoluteRow first_row,
                                   AbsoluteRow end_row);

// The fragments of `row` from `first` to `last` inclusive.
std::vector<Fragment> line_to_fragments(const GridHandler& grid, AbsoluteRow row, Column first,
                                        Column last, bool keep_start);

// Candidate paths around `point`, longest first; the caller checks which exist.
std::vector<PossiblePath> possible_file_paths_at_point(const GridHandler& grid, Point point);

// How far the pointer may move on its row before the candidates must be recomputed.
CellSpan fragment_boundary_at_point(const GridHandler& grid, Point point);

}  // namespace vorn::terminal
