#include <utility>

#include "app/config/flag_states.h"
#include "app/editor/view/resolved.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/terminal/input/command_bytes.h"
#include "app/terminal/input/input.h"
#include "ui/common/unicode_text.h"

namespace vorn::terminal::input {
namespace {

namespace view_event = editor::view_event;

// Whether a cursor continues its line: an odd run of backslashes right before it.
bool continues_line(std::string_view text, std::size_t offset) {
  std::size_t backslashes = 0;
  while (offset > backslashes && text[offset - backslashes - 1] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

bool any_cursor_continues_line(const editor::EditorView& view, const vuvodo::AppContext& cx) {
  const editor::EditorModel& model = view.model(cx);
  const std::string text = model.buffer_text(cx);
  for (const editor::Selection& selection : model.selections()) {
    const std::size_t start = editor::resolved_byte_offset(
        model.buffer(cx), selection.start, "Selection must be convertable to byte offset");
    if (continues_line(text, start)) return true;
  }
  return false;
}

}  // namespace

bool Input::cursor_positioned_for_completion(const vuvodo::AppContext& cx) const {
  const editor::EditorModel& editor_model = cx.view(editor).model(cx);
  return !vuvodo::is_white_space_only(editor_model.buffer_text(cx)) &&
         !editor_model.pending_selection() && editor_model.selections().size() == 1 &&
         !editor_model.selections().front().spans_entire_buffer(editor_model.buffer(cx));
}

void Input::navigate_with(editor::NavigationKey key, Cx& cx) {
  switch (key) {
    case editor::NavigationKey::Up:
      editor_up(cx);
      return;
    case editor::NavigationKey::Down:
      editor_down(cx);
      return;
    case editor::NavigationKey::Tab:
      input_tab(cx);
      return;
    case editor::NavigationKey::ShiftTab:
      input_shift_tab(cx);
      return;
  }
}

void Input::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  if (const auto* edited = std::get_if<view_event::Edited>(&event)) {
    if (edited->from_typing && !has_typed) {
      has_typed = true;
      const bool precmd_received = model->lock()->block_list().active_block().precmd_received();
      if (!precmd_received) {
        server::send_usage_event(telemetry::events::EditedInputBeforePrecmd{}, cx, *server_api);
        cx.notify();
      }
    }
    ++buffer_version;
    if (command_x_ray) {
      // The box over the word goes with it.
      command_x_ray.reset();
      cx.notify();
    }
    if (workflows_state && editor_text(cx.app()).empty()) clear_current_workflow(cx);
    if (std::holds_alternative<suggestions_mode::History>(suggestions_mode)) {
      const SuggestionItem* selected = cx.view(input_suggestions).selected_item();
      if (selected == nullptr || selected->text != editor_text(cx.app())) {
        close_input_suggestions(cx);
      }
    } else if (std::holds_alternative<suggestions_mode::TabCompletion>(suggestions_mode)) {
      if (should_show_completions_by_default(cx.app())) {
        open_tab_completions(TabPressed::WhileTyping, cx);
        maybe_generate_autosuggestion(cx);
      } else if (update_tab_completion_menu(cx)) {
        close_input_suggestions(cx);
      }
    } else if (is_session_bootstrapped(cx.app())) {
      if (should_show_completions_by_default(cx.app())) {
        open_tab_completions(TabPressed::WhileTyping, cx);
      }
      maybe_generate_autosuggestion(cx);
    }
  } else if (std::holds_alternative<view_event::SelectionsChanged>(event)) {
    if (!cursor_positioned_for_completion(cx.app())) {
      close_input_suggestions(cx);
    } else if (std::holds_alternative<suggestions_mode::TabCompletion>(suggestions_mode) &&
               update_tab_completion_menu(cx)) {
      close_input_suggestions(cx);
    }
  } else if (const auto* inserted = std::get_if<view_event::AutosuggestionInserted>(&event)) {
    server::send_usage_event(
        telemetry::events::AutosuggestionInserted{inserted->whole ? "full" : "single word",
                                                  inserted->chars_before},
        cx, *server_api);
  } else if (const auto* navigate = std::get_if<view_event::Navigate>(&event)) {
    navigate_with(navigate->key, cx);
  } else if (std::holds_alternative<view_event::Enter>(event)) {
    if (std::holds_alternative<suggestions_mode::TabCompletion>(suggestions_mode)) {
      // A menu that found nothing has nothing to take: Return goes to the line.
      if (cx.view(input_suggestions).selected_item() == nullptr) {
        close_input_suggestions(cx);
      } else {
        cx.update_view(
            input_suggestions,
            [](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) { menu.confirm(menu_cx); });
        return;
      }
    }
    if (any_cursor_continues_line(cx.view(editor), cx.app())) {
      cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
        view.newline(editor_cx);
      });
      return;
    }
    run_or_keep_editor_command(cx);
  } else if (std::holds_alternative<view_event::ClearBuffer>(event)) {
    close_input_suggestions(cx);
  } else if (std::holds_alternative<view_event::CmdUp>(event)) {
    cx.emit(event::SelectLastBlock{});
  } else if (std::holds_alternative<view_event::EmptyCopy>(event)) {
    cx.emit(event::Copy{});
  } else if (std::holds_alternative<view_event::Escape>(event)) {
    if (!std::holds_alternative<suggestions_mode::Closed>(suggestions_mode)) {
      cx.update_view(input_suggestions, [](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
        menu.dismiss(menu_cx);
      });
    } else if (workflows_state) {
      clear_current_workflow(cx);
    }
  } else if (const auto* key = std::get_if<view_event::UnhandledModifierKey>(&event)) {
    cx.emit(event::UnhandledModifierKey{key->keystroke});
  } else if (std::holds_alternative<view_event::ClearParentSelections>(event)) {
    cx.emit(event::ClearSelections{});
  } else if (const auto* x_ray = std::get_if<view_event::TryToShowXRay>(&event)) {
    const editor::EditorModel& editor_model = cx.view(editor).model(cx.app());
    if (!x_ray->point) {
      server::send_usage_event(telemetry::events::TriggeredCommandXRay{"Keystroke"}, cx,
                               *server_api);
      show_x_ray_at_offset(editor_model.start_byte_index_of_first_selection(cx.app()),
                           /*announce=*/true, cx);
    } else if (std::holds_alternative<suggestions_mode::Closed>(suggestions_mode)) {
      if (auto offset = editor_model.byte_offset_at_point(cx.app(), *x_ray->point)) {
        server::send_usage_event(telemetry::events::TriggeredCommandXRay{"Hover"}, cx, *server_api);
        show_x_ray_at_offset(*offset, /*announce=*/false, cx);
      }
    }
  } else if (std::holds_alternative<view_event::HideXRay>(event)) {
    base::logger("vorn::terminal::input")->info("EditorEvent::HideXRay");
    command_x_ray.reset();
    cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.clear_command_x_ray();
      editor_cx.notify();
    });
  }
}

void Input::handle_action(const InputAction& action, Cx& cx) {
  namespace a = input_action;
  if (std::holds_alternative<a::FocusInputBox>(action)) {
    focus_input_box(cx);
    announce_focus(cx.app());
  } else if (std::holds_alternative<a::PastePrimarySelection>(action)) {
    cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.handle_action(editor::EditorAction::paste_primary_selection(), editor_cx);
    });
  } else if (std::holds_alternative<a::CtrlR>(action)) {
    if (std::holds_alternative<suggestions_mode::History>(suggestions_mode)) {
      cx.update_view(input_suggestions, [](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
        menu.select(SelectDirection::Up, menu_cx);
      });
      return;
    }
    if (!is_session_bootstrapped(cx.app())) return;
    focus_input_box(cx);
    if (features::is_enabled(features::FeatureFlag::VoltronCtrlR)) {
      select_and_refresh_voltron(VoltronItem::History, cx);
    } else {
      open_history_menu(/*fuzzy=*/true, cx);
    }
  } else if (std::holds_alternative<a::CtrlD>(action)) {
    const BootstrapStage stage = model->lock()->block_list().bootstrap_stage();
    if (stage != BootstrapStage::Bootstrapped && stage != BootstrapStage::PostBootstrapPrecmd) {
      return;
    }
    if (!write_to_pty(std::string(kEndOfFile), cx)) return;
    // What the shell prints on end of file lands in a block of its own.
    model->lock()->block_list_mut().start_active_block();
  } else if (std::holds_alternative<a::Up>(action)) {
    editor_up(cx);
  } else if (std::holds_alternative<a::Down>(action)) {
    editor_down(cx);
  } else if (std::holds_alternative<a::ClearScreen>(action)) {
    std::lock_guard lock(pty_sender->mutex);
    if (!pty_sender->notifier.notify(message::ClearVisibleScreen{})) {
      cx.emit(event::EventLoopClosed{});
    }
  } else if (const auto* select = std::get_if<a::SelectAndRefreshVoltron>(&action)) {
    select_and_refresh_voltron(select->item, cx);
  }
}

}  // namespace vorn::terminal::input
