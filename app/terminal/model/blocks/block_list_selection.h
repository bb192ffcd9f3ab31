#pragma once

#include <compare>
#include <cstddef>
#include <optional>

#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/grid/grid.h"
#include "app/terminal/model/grid/selection.h"

namespace vorn::terminal {

// A place in the block list: lines from its top (items above summed, plus the offset inside
// the item) and a cell column. Survives blocks growing and the list being laid out again.
struct BlockListPoint {
  float row = 0;
  size_t column = 0;
  friend bool operator==(const BlockListPoint&, const BlockListPoint&) = default;
  friend std::partial_ordering operator<=>(const BlockListPoint& a, const BlockListPoint& b) {
    if (auto c = a.row <=> b.row; c != 0) return c;
    return a.column <=> b.column;
  }
};

struct BlockListAnchor {
  BlockListPoint point;
  Side side = Side::Left;
  friend bool operator==(const BlockListAnchor&, const BlockListAnchor&) = default;
};

// A text selection across blocks; `start` may lie after `end`.
struct BlockListSelection {
  BlockListAnchor start;
  BlockListAnchor end;
  SelectionType selection_type = SelectionType::Simple;
};

// A grid point: a cell of one grid of one block.
using GridPoint = WithinBlock<Point>;

// One end of an expanded selection, in both forms.
struct SelectionEnd {
  BlockListPoint point;
  GridPoint grid_point;
};

struct ExpandedSelection {
  SelectionEnd start;
  SelectionEnd end;
};

}  // namespace vorn::terminal
