/*
 * Connects the editor's up and down moves to the suggestions menu and turns the menu's events back
 * into edits of the command line. The shared state is suggestions_mode: opening the history stores
 * the typed text and cursor in its History alternative, and the later steps branch on which
 * alternative is held. Selecting a history entry writes it into the editor, so confirming just
 * closes the menu, while dismissing first puts the saved text back. Restoring has to come before
 * closing, because closing overwrites the alternative that holds the saved text.
 */
#include <utility>

#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/terminal/input/input.h"

namespace vorn::terminal::input {
namespace {

using telemetry::TelemetryInputSuggestionsMode;

TelemetryInputSuggestionsMode telemetry_mode(const suggestions_mode::History& mode) {
  return mode.fuzzy ? TelemetryInputSuggestionsMode::HistoryFuzzySearch
                    : TelemetryInputSuggestionsMode::HistoryUp;
}

}  // namespace

void Input::open_history_menu(bool fuzzy, Cx& cx) {
  const std::vector<std::string_view> commands = session_commands(cx.app());
  const editor::EditorView& view = cx.view(editor);
  std::string text = view.buffer_text(cx.app());
  const editor::Point cursor =
      view.model(cx.app()).single_cursor_to_point(cx.app()).value_or(editor::Point{});
  // Read before the mode is replaced below; afterwards it could no longer tell a fresh opening
  // from a new search in an open menu, and the announcement would never be made.
  const bool opens = std::holds_alternative<suggestions_mode::Closed>(suggestions_mode);
  // The mode is set before the search runs, since handle_suggestions_event drops a Selected event
  // that finds no History mode. The text is copied rather than moved, as the search still needs
  // it.
  suggestions_mode = suggestions_mode::History{fuzzy, cursor, text};
  cx.update_view(input_suggestions, [&](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
    if (opens) menu.announce_opened(menu_cx);
    if (fuzzy) {
      menu.fuzzy_substring_search(text, commands, menu_cx);
    } else {
      menu.prefix_search(text, commands, menu_cx);
    }
  });
  server::send_usage_event(telemetry::events::OpenSuggestionsMenu{telemetry_mode(
                               std::get<suggestions_mode::History>(suggestions_mode))},
                           cx, *server_api);
  cx.notify();
}

void Input::editor_up(Cx& cx) {
  if (!std::holds_alternative<suggestions_mode::Closed>(suggestions_mode)) {
    cx.update_view(input_suggestions, [](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
      menu.select(SelectDirection::Up, menu_cx);
    });
    return;
  }
  // History opens from the first row, where the cursor has no row above it to go to. With
  // "one\ntwo" and the cursor on row 1, Up moves to row 0 and a second Up opens the menu.
  if (is_session_bootstrapped(cx.app()) &&
      cx.view(editor).model(cx.app()).single_cursor_on_first_row(cx.app())) {
    open_history_menu(/*fuzzy=*/false, cx);
    return;
  }
  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.move_up_one_row(editor_cx);
  });
}

void Input::editor_down(Cx& cx) {
  if (std::holds_alternative<suggestions_mode::Closed>(suggestions_mode)) {
    cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.move_down_one_row(editor_cx);
    });
    return;
  }
  // An empty list has no row to select, so Down falls through and closes the menu with the typed
  // text put back.
  if (!cx.view(input_suggestions).items().empty()) {
    cx.update_view(input_suggestions, [](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
      menu.select(SelectDirection::Down, menu_cx);
    });
    return;
  }
  restore_saved_text(cx);
  close_input_suggestions(cx);
}

// Does nothing outside History mode, so an empty completion menu closes without touching the
// buffer. The text goes in before the cursor, because the saved point refers to the saved text and
// not to the recalled command.
void Input::restore_saved_text(Cx& cx) {
  const auto* history_mode = std::get_if<suggestions_mode::History>(&suggestions_mode);
  if (history_mode == nullptr) return;
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.set_buffer_text(history_mode->saved_text, editor_cx);
    view.move_cursor_to_point(history_mode->saved_cursor, editor_cx);
  });
}

void Input::close_input_suggestions(Cx& cx) {
  // Without this return a call with no menu open would still pull the focus to the editor.
  if (std::holds_alternative<suggestions_mode::Closed>(suggestions_mode)) return;
  suggestions_mode = suggestions_mode::Closed{};
  voltron_open = false;
  cx.notify();
  cx.focus(editor);
  cx.notify();
}

void Input::handle_suggestions_event(const SuggestionsEvent& event, Cx& cx) {
  // A completion menu ignores Selected: moving through its rows leaves the buffer alone until one
  // is confirmed.
  if (const auto* tab = std::get_if<suggestions_mode::TabCompletion>(&suggestions_mode)) {
    if (const auto* confirmed = std::get_if<suggestions_event::Confirmed>(&event)) {
      // The tab pointer looks into suggestions_mode, so its fields are used before the close below
      // replaces that value.
      insert_completion_result_into_editor(confirmed->text, tab->replacement_start,
                                           tab->results.closed_quote(), cx);
      server::send_usage_event(
          telemetry::events::ConfirmSuggestion{TelemetryInputSuggestionsMode::TabCompletion,
                                               std::string(debug_text(confirmed->kind))},
          cx, *server_api);
      close_input_suggestions(cx);
    } else if (std::holds_alternative<suggestions_event::Dismissed>(event)) {
      close_input_suggestions(cx);
    }
    return;
  }
  const auto* history_mode = std::get_if<suggestions_mode::History>(&suggestions_mode);
  if (history_mode == nullptr) return;
  if (const auto* selected = std::get_if<suggestions_event::Selected>(&event)) {
    cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.set_buffer_text(selected->text, editor_cx);
    });
  } else if (const auto* confirmed = std::get_if<suggestions_event::Confirmed>(&event)) {
    // Nothing is inserted here, as Selected has already put the entry in the buffer. The event is
    // sent before closing because history_mode points into the mode that closing replaces.
    server::send_usage_event(
        telemetry::events::ConfirmSuggestion{telemetry_mode(*history_mode),
                                             std::string(debug_text(confirmed->kind))},
        cx, *server_api);
    close_input_suggestions(cx);
  } else if (std::holds_alternative<suggestions_event::Dismissed>(event)) {
    restore_saved_text(cx);
    close_input_suggestions(cx);
  }
}

}  // namespace vorn::terminal::input
