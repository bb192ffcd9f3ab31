/*
 * Turns edits, keys and actions in the search field into events for the bar's owner, and announces
 * the outcome to the screen reader. Editor events arrive in `handle_editor_event`, which passes
 * the stepping keys on to `handle_action`, so keys and actions share one path through `navigate`.
 * The match count and focused index are the state that stepping and announcements share; this code
 * clears them for a blank query but never computes the count itself.
 */
#include "app/terminal/find/find.h"

#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "ui/common/unicode_text.h"
#include "ui/core/action_registry.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::terminal::find {
namespace {

using vuvodo::ui_components::accessibility_content;
using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

void record_option_toggled(telemetry::FindOption option, bool enabled, Find::Cx& cx,
                           const server::ServerApi& server_api) {
  server::send_usage_event(telemetry::events::FindOptionToggled{option, enabled}, cx, server_api);
}

}  // namespace

// Zero matches must be ruled out first, because `count - 1` would wrap around on an unsigned zero.
// With three matches, Up from index 0 gives 2 and Down from index 2 gives 0.
std::optional<std::size_t> step_focused_index(std::optional<std::size_t> index, std::size_t count,
                                              Direction direction) {
  if (count == 0) return std::nullopt;
  if (!index) return 0;
  if (direction == Direction::Up) return *index == 0 ? count - 1 : *index - 1;
  return *index + 1 >= count ? 0 : *index + 1;
}

Find Find::create(watch::Receiver<settings::Settings> settings,
                  std::shared_ptr<const server::ServerApi> server_api,
                  watch::Receiver<settings::Lifecycle> lifecycle, Cx& cx) {
  settings.notify_view_on_change(cx);
  // Shift-Enter asks the single-line field for a new line: it steps down.
  auto query_editor = editor::add_single_line_editor(cx, settings, std::move(lifecycle), {},
                                                     &Find::handle_editor_event);
  // The receiver is moved only here, since both calls above still use it.
  return Find{std::move(query_editor), std::move(settings), std::move(server_api)};
}

// Selecting the whole old query lets the next typed character replace it. Focus then passes to the
// inner editor, which is where the keys are handled.
void Find::on_focus(Cx& cx) {
  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.handle_action(editor::EditorActionKind::SelectAll, editor_cx);
  });
  cx.focus(editor);
  cx.app().announce_action(accessibility_content(
      "Type searched phrase.",
      "Press escape to quit, use enter and shift-enter to navigate between matches",
      AccessibilityRole::Textarea));
}

void Find::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  namespace view_event = editor::view_event;
  if (std::holds_alternative<view_event::Edited>(event)) {
    std::string query = cx.view(editor).buffer_text(cx.app());
    // A blank query is reported as cleared instead of changed, and the count and index are reset
    // together so that no index outlives its matches. The announcement below then says "No
    // results."
    if (vuvodo::is_white_space_only(query)) {
      match_count = 0;
      focused_match_index.reset();
      cx.emit(event::QueryCleared{});
    } else {
      cx.emit(event::QueryChanged{std::move(query)});
    }
    emit_result_a11y_content(cx);
    cx.notify();
  } else if (std::holds_alternative<view_event::Enter>(event)) {
    handle_action(FindAction::Up, cx);
  } else if (std::holds_alternative<view_event::Newline>(event)) {
    handle_action(FindAction::Down, cx);
  } else if (std::holds_alternative<view_event::Escape>(event)) {
    cx.emit(event::Close{});
  }
}

// Up is shared by Enter and `CmdG`, Down by Shift-Enter and `CmdShiftG`. Each toggle flips its
// flag before anything is sent, so the usage event and the owner's event both carry the new value.
void Find::handle_action(const FindAction& action, Cx& cx) {
  switch (action) {
    case FindAction::Up:
    case FindAction::CmdG:
      navigate(Direction::Up, cx);
      return;
    case FindAction::Down:
    case FindAction::CmdShiftG:
      navigate(Direction::Down, cx);
      return;
    case FindAction::Close:
      cx.emit(event::Close{});
      return;
    case FindAction::ToggleFindInBlock:
      find_in_block = !find_in_block;
      record_option_toggled(telemetry::FindOption::FindInBlock, find_in_block, cx, *server_api);
      cx.emit(event::FindInBlockChanged{find_in_block});
      cx.notify();
      return;
    case FindAction::ToggleCaseSensitivity:
      case_sensitive = !case_sensitive;
      record_option_toggled(telemetry::FindOption::CaseSensitive, case_sensitive, cx, *server_api);
      cx.emit(event::CaseSensitivityChanged{case_sensitive});
      cx.notify();
      return;
    case FindAction::ToggleRegexSearch:
      regex = !regex;
      record_option_toggled(telemetry::FindOption::Regex, regex, cx, *server_api);
      cx.emit(event::RegexChanged{regex});
      cx.notify();
      return;
  }
}

void Find::navigate(Direction direction, Cx& cx) {
  // The owner moves its own focused match; this index serves the counter and announcements.
  cx.emit(event::Navigate{direction});
  // With no matches the index becomes none, yet the owner has still received the event and "No
  // results." is announced.
  focused_match_index = step_focused_index(focused_match_index, match_count, direction);
  emit_result_a11y_content(cx);
  cx.notify();
}

// The stored index counts from zero and the spoken one from one: index 0 of 3 matches is read as
// "Result 1 of 3."
void Find::emit_result_a11y_content(Cx& cx) const {
  if (focused_match_index) {
    cx.app().announce_action(accessibility_content(
        fmt::format("Result {} of {}.", *focused_match_index + 1, match_count),
        "Use enter and shift-enter to navigate between matches. Escape to quit.",
        AccessibilityRole::Action));
  } else {
    cx.app().announce_action(
        internal_accessibility_content("No results.", std::nullopt, AccessibilityRole::Action));
  }
}

}  // namespace vorn::terminal::find
