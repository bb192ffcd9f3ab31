/*
 * Keeps the query, the loaded commands and the selected row, and turns field events and row
 * actions into selection moves or events for the host. Matches are not stored: each lookup
 * computes them again from `items` and `query`, and `selected_index` is a position in that result.
 * Choosing by click or by Enter ends in click_action, which emits the command, if there is one,
 * and then the close.
 */
#include "app/terminal/history_search/history_search_view.h"

#include <utility>

#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::terminal::history_search {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

// What a theme change means for the list; fonts and the rest do not matter.
bool theme_looks_differ(const theme::VornTheme& a, const theme::VornTheme& b) {
  return a.background != b.background || a.accent != b.accent || a.foreground != b.foreground ||
         a.background_image != b.background_image || a.details != b.details ||
         a.terminal_colors != b.terminal_colors;
}

}  // namespace

HistorySearchView HistorySearchView::create(watch::Receiver<settings::Settings> settings, Cx&) {
  return HistorySearchView(std::move(settings));
}

void HistorySearchView::on_focus(Cx& cx) { cx.app().announce_action(accessibility_contents()); }

void HistorySearchView::handle_action(const HistorySearchAction& action, Cx& cx) {
  if (std::holds_alternative<action::Close>(action)) {
    cx.emit(event::Close{});
  } else if (const auto* click = std::get_if<action::Click>(&action)) {
    click_action(click->index, cx);
  } else {
    // SelectNext moves one row down, towards the better matches, and does nothing on the last row.
    update_selection(+1, cx);
  }
}

void HistorySearchView::on_load(std::vector<std::string> history_commands,
                                std::optional<std::string> input_text, Cx& cx) {
  items.clear();
  items.reserve(history_commands.size());
  for (std::string& command : history_commands) items.push_back({std::move(command)});
  query = std::move(input_text).value_or("");
  select_last(items.size(), cx);
}

void HistorySearchView::handle_editor_event(const editor::EditorViewEvent& event,
                                            std::string_view text, Cx& cx) {
  namespace view_event = editor::view_event;
  if (std::holds_alternative<view_event::Edited>(event)) {
    // The query must be replaced before matches() is called, since the count depends on it.
    query = std::string(text);
    select_last(matches().size(), cx);
  } else if (const auto* navigate = std::get_if<view_event::Navigate>(&event)) {
    if (navigate->key == editor::NavigationKey::Up) update_selection(-1, cx);
    if (navigate->key == editor::NavigationKey::Down) update_selection(+1, cx);
  } else if (std::holds_alternative<view_event::Enter>(event)) {
    // Enter counts as a click on the selected row, so it also closes the search when nothing
    // matches.
    click_action(selected_index, cx);
  } else if (std::holds_alternative<view_event::Escape>(event)) {
    cx.emit(event::Close{});
  }
}

void HistorySearchView::handle_settings_update(const settings::Settings& next,
                                               const settings::Settings& previous, Cx& cx) {
  if (theme_looks_differ(next.theme, previous.theme)) cx.notify();
}

void HistorySearchView::update_selection(std::ptrdiff_t step, Cx& cx) {
  const std::vector<HistoryMatch> found = matches();
  // Signed arithmetic lets a step up from row 0 give -1, which the range check rejects; in size_t
  // it would wrap to a huge index.
  const auto next = static_cast<std::ptrdiff_t>(selected_index) + step;
  // Returning here leaves the scroll position alone and announces nothing. With no matches every
  // step ends here, so `found[selected_index]` below is in range.
  if (next < 0 || next >= static_cast<std::ptrdiff_t>(found.size())) return;
  selected_index = static_cast<size_t>(next);
  list_state->scroll_to(selected_index);
  cx.notify();
  cx.app().announce_action(internal_accessibility_content(
      found[selected_index].item->command, std::nullopt, AccessibilityRole::MenuItem));
}

// CommandSelected goes out before Close, so the host learns the command before it is told to
// close. An index past the matches yields only Close.
void HistorySearchView::click_action(size_t index, Cx& cx) {
  if (std::optional<std::string> command = command_history_by_index(index)) {
    cx.app().announce_action(internal_accessibility_content("Inserted: " + *command, std::nullopt,
                                                            AccessibilityRole::Action));
    // The move comes last because the announcement above still reads the command.
    cx.emit(event::CommandSelected{std::move(*command)});
  }
  cx.emit(event::Close{});
}

// Returns a copy, since `found` is local and its items belong to the view. An index past the end
// gives nullopt, which callers use to detect that nothing is selected.
std::optional<std::string> HistorySearchView::command_history_by_index(size_t index) const {
  const std::vector<HistoryMatch> found = matches();
  if (index >= found.size()) return std::nullopt;
  return found[index].item->command;
}

vuvodo::AccessibilityContent HistorySearchView::accessibility_contents() const {
  const std::optional<std::string> selected = command_history_by_index(selected_index);
  return internal_accessibility_content(
      selected ? "Reverse history search. Selected: " + *selected : "Reverse history search",
      "Use up and down arrows, or type part of the command you're looking for. Press enter to "
      "use it.",
      AccessibilityRole::List);
}

void HistorySearchView::select_last(size_t count, Cx& cx) {
  // Zero is handled apart because `count - 1` would wrap around; three rows give index 2, none
  // gives 0.
  selected_index = count == 0 ? 0 : count - 1;
  list_state->scroll_to(selected_index);
  cx.notify();
}

}  // namespace vorn::terminal::history_search
