/*
 * Turns actions and events into short log text by testing which alternative the variant holds; the
 * final name is the fallback, so an alternative added later would be logged under it.
 */
#include "app/terminal/history_search/history_search_action.h"

namespace vorn::terminal::history_search {

std::string debug_text(const HistorySearchAction& action) {
  if (const auto* click = std::get_if<action::Click>(&action)) {
    return fmt::format("Click {{ index: {} }}", click->index);
  }
  return std::holds_alternative<action::Close>(action) ? "Close" : "SelectNext";
}

std::string debug_text(const HistorySearchEvent& event) {
  return std::holds_alternative<event::Close>(event) ? "Close" : "CommandSelected";
}

}  // namespace vorn::terminal::history_search
