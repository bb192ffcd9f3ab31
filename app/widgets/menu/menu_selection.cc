/*
 * Computes a menu's selection from row shapes alone. next_selection drops a stale row first, so
 * the step helpers can index rows unchecked, and it tests the resulting row last.
 */
#include "app/widgets/menu/menu_selection.h"

namespace vorn::menu {
namespace {

Selection step_next(std::span<const RowShape> rows, Selection current) {
  const RowShape& row = rows[current.row];
  // Only the cell count is known here, so a step can land on a disabled cell.
  if (row.cells > 0 && current.item + 1 < row.cells) {
    return {current.row, current.item + 1};
  }
  const std::size_t n = rows.size();
  // Offset n is the current row itself, tried last, so a sole selectable row returns to its cell
  // 0.
  for (std::size_t offset = 1; offset <= n; ++offset) {
    const std::size_t candidate = (current.row + offset) % n;
    if (rows[candidate].selectable) {
      return {candidate, 0};
    }
  }
  return {current.row, 0};
}

Selection step_previous(std::span<const RowShape> rows, Selection current) {
  if (current.item > 0) {
    return {current.row, current.item - 1};
  }
  const std::size_t n = rows.size();
  std::size_t target = current.row;
  for (std::size_t offset = 1; offset <= n; ++offset) {
    // Adding n first keeps the unsigned subtraction from wrapping: row 0 of 4 at offset 1 gives (0
    // + 4 - 1) % 4 = 3.
    const std::size_t candidate = (current.row + n - offset) % n;
    if (rows[candidate].selectable) {
      target = candidate;
      break;
    }
  }
  const std::size_t cells = rows[target].cells;
  return {target, cells > 0 ? cells - 1 : 0};
}

}  // namespace

std::optional<Selection> next_selection(std::span<const RowShape> rows,
                                        std::optional<Selection> current,
                                        const SelectAction& step) {
  if (current && current->row >= rows.size()) {
    current.reset();
  }
  Selection next;
  // An index may name a disabled row or a separator; only its row is checked, below.
  if (const auto* index = std::get_if<SelectIndex>(&step)) {
    next = {index->row, index->item};
  } else if (!current) {
    next = {0, 0};
  } else if (std::holds_alternative<SelectNext>(step)) {
    next = step_next(rows, *current);
  } else {
    next = step_previous(rows, *current);
  }
  if (next.row >= rows.size()) {
    return std::nullopt;
  }
  return next;
}

}  // namespace vorn::menu
