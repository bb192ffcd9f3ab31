/*
 * Renders a row range as text, keeping an unknown bound distinct from row 0.
 */
#include "app/terminal/elements/visible_rows.h"

#include <fmt/format.h>

namespace vorn::terminal {

namespace {
std::string optional_text(const std::optional<size_t>& row) {
  return row ? fmt::format("Some({})", *row) : "None";
}
}  // namespace

std::string debug_text(const VisibleRows& rows) {
  // Doubled braces print singly: `VisibleRows { start_row: Some(3), end_row: None }`.
  return fmt::format("VisibleRows {{ start_row: {}, end_row: {} }}", optional_text(rows.start_row),
                     optional_text(rows.end_row));
}

}  // namespace vorn::terminal
