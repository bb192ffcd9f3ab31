/*
 * Sets up the alternate screen on entry and reads its selection as text, leaving cell storage and
 * drawing to the grid handler it owns.
 */
#include "app/terminal/model/grid/alt_screen.h"

namespace vorn::terminal {

AltScreen::AltScreen(const SizeInfo& size, std::shared_ptr<EventListener> events)
    : handler_(size, GridHandlerOptions{.history_limit = 0, .alt_screen = true}, std::move(events)) {}

void AltScreen::enter(Grid& shown) {
  Grid& grid = handler_.grid_mut();
  // The cursor comes over before the lines are reset, so the blank rows take its background
  // colour.
  grid.cursor = shown.cursor;
  shown.saved_cursor = shown.cursor;
  grid.reset_lines(VisibleLine(0), VisibleLine(grid.lines()));
  handler_.clear_selection();
}

std::optional<std::string> AltScreen::selection_to_string() const {
  const auto& selection = handler_.selection();
  if (!selection) return std::nullopt;
  if (selection->selection_type == SelectionType::Simple && selection->is_empty_simple()) {
    return std::nullopt;
  }
  auto range = selection->to_range(handler_);
  // Equal end points mean a single cell, which yields no text.
  if (!range || range->start == range->end) return std::nullopt;
  return handler_.bounds_to_string(range->start, range->end, false);
}

}  // namespace vorn::terminal
