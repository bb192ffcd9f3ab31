#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "app/widgets/menu/menu_action.h"

namespace vorn::menu {

// What a selection step needs to know of one row.
struct RowShape {
  // A single entry that is enabled, or an items row with at least one enabled cell.
  bool selectable = false;
  // The cells of an items row; 0 for a single entry or a separator.
  std::size_t cells = 0;
};

// A selected row and the cell inside it (0 outside items rows).
struct Selection {
  std::size_t row = 0;
  std::size_t item = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

// The selection after `step`. Next and Previous walk the cells of an items row before leaving
// it, then move cyclically to the nearest selectable row, staying put when there is none. A
// selection that would lie past the rows (any step on an empty menu, an index beyond them) is
// no selection, so nothing ever reads a missing row.
std::optional<Selection> next_selection(std::span<const RowShape> rows,
                                        std::optional<Selection> current, const SelectAction& step);

}  // namespace vorn::menu
