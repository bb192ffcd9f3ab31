#pragma once

#include <optional>

#include "app/terminal/model/grid.h"

namespace vorn::terminal {

// Which half of a cell a selection anchor lies in.
enum class Side { Left, Right };

enum class SelectionType { Simple, Semantic, Lines };

struct SelectionAnchor {
  Point point;
  Side side = Side::Left;
  friend bool operator==(const SelectionAnchor&, const SelectionAnchor&) = default;
};

// The first and last selected cells, inclusive.
struct SelectionRange {
  Point start;
  Point end;
  friend bool operator==(const SelectionRange&, const SelectionRange&) = default;
};

// The cells a selection between two anchors covers in `grid`: the anchors ordered, a semantic
// selection widened to whole words and a line selection to whole rows, the anchors' sides
// applied. Nothing when it covers no cell.
std::optional<SelectionRange> selection_to_range(const Grid& grid, SelectionAnchor first,
                                                 SelectionAnchor second, SelectionType type);

}  // namespace vorn::terminal
