// The session's command input: the view builds it, hands it what the session reports and
// answers its events. None of these lock the model, so callers may hold it.

#include <string>
#include <utility>

#include "app/services/server/usage_event.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/workflows/team_workflows_source.h"
#include "ui/core/action_registry.h"

namespace vorn::terminal {
namespace {

// The NotSplit case breaks out to the shared return, and a value outside the enumerators would end
// there too. With no default label, a compiler that warns about unhandled enumerators can point
// here when one is added.
input::SplitPaneState input_split_pane_state(SplitPaneState state) {
  switch (state) {
    case SplitPaneState::Focused:
      return input::SplitPaneState::Focused;
    case SplitPaneState::Unfocused:
      return input::SplitPaneState::Unfocused;
    case SplitPaneState::Maximized:
      return input::SplitPaneState::Maximized;
    case SplitPaneState::NotSplit:
      break;
  }
  return input::SplitPaneState::NotSplit;
}

}  // namespace

// Builds the input view, then subscribes to it before handing the handle back, so a caller holds
// no input whose events go unanswered. Those events arrive in handle_input_event;
// input_set_size_info and its neighbours go the opposite way and push state into the view through
// update_view.
vuvodo::ViewHandle<input::Input> TerminalView::create_input(
    const TerminalViewArgs& args, const vuvodo::ModelHandle<Sessions>& sessions, Cx& cx) {
  auto command_input = cx.add_typed_action_view<input::Input>([&](input::Input::Cx& input_cx) {
    return input::Input::create(
        input::InputParts{.model = args.model,
                          .pty_sender = args.notifier,
                          .settings = args.settings,
                          .lifecycle = args.lifecycle,
                          .shell = args.shell,
                          .server_api = args.server_api,
                          .history = args.history,
                          .sessions = sessions,
                          .size_info = args.size_info,
                          .team_workflows = workflows::view::team_workflows_source(
                              args.teams, args.save_team_workflows)},
        input_cx);
  });
  cx.subscribe_to_view(
      command_input, [](TerminalView& view, const vuvodo::ViewHandle<input::Input>&,
                        const input::Event& event, Cx& cx) { view.handle_input_event(event, cx); });
  return command_input;
}

// Picks a branch at compile time from the event's type. An event type without a branch here is
// dropped without a word, so a new one compiles even when nobody answers it.
void TerminalView::handle_input_event(const input::Event& event, Cx& cx) {
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, input::event::CommandExecuted>) {
          // A new command brings the list back to its end, even if the user had scrolled up to
          // read older output.
          scroll_position_ = BlockListScrollPosition::follow_bottom();
          arm_command_watchers(cx);
          // Focus leaves the input for this view when the event says that keys follow, after the
          // typeahead has been handed over; otherwise it stays wherever it was.
          if (e.keys_follow) {
            typeahead_keys_.hand_over();
            cx.focus_self();
          }
          cx.notify();
        } else if constexpr (std::is_same_v<E, input::event::EventLoopClosed>) {
          // The session's I/O thread is gone, as when a write to the PTY finds it closed.
          emit_close(cx);
        } else if constexpr (std::is_same_v<E, input::event::SelectLastBlock>) {
          select_last_block(cx);
        } else if constexpr (std::is_same_v<E, input::event::Copy>) {
          copy(cx);
        } else if constexpr (std::is_same_v<E, input::event::UnhandledModifierKey>) {
          // An event without a keystroke is still counted, with an empty string in its place.
          server::send_usage_event(
              telemetry::events::UnhandledEditorModifierKey{e.keystroke ? *e.keystroke : ""}, cx,
              *server_api_);
        } else if constexpr (std::is_same_v<E, input::event::ClearSelections>) {
          focus_input_and_clear_selections(cx);
        }
      },
      event);
}

void TerminalView::focus_input(Cx& cx) { cx.focus(input_); }

void TerminalView::insert_into_input(std::string_view text, Cx& cx) {
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    command_input.system_insert(text, input_cx);
  });
}

void TerminalView::input_set_split_pane_state(SplitPaneState state, Cx& cx) {
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    // The field is written directly, so the notify after it is what asks for a new frame; without
    // it the old pane state could stay on screen.
    command_input.split_pane_state = input_split_pane_state(state);
    input_cx.notify();
  });
}

void TerminalView::input_set_size_info(const PaneSizeInfo& size, Cx& cx) {
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    command_input.size_info = size;
    input_cx.notify();
  });
}

void TerminalView::input_block_finished(bool clear_text, Cx& cx) {
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    // With clear_text the undo history goes along with the text, so undo cannot bring the finished
    // command back. Without it the buffer is left alone, yet has_typed is reset all the same.
    if (clear_text) {
      input_cx.update_view(command_input.editor,
                           [](editor::EditorView& editor, editor::EditorView::Cx& editor_cx) {
                             editor.clear_buffer_and_reset_undo(editor_cx);
                           });
    }
    command_input.has_typed = false;
    input_cx.notify();
  });
}

void TerminalView::input_prompt_info(const event::PromptInfo& prompt, Cx& cx) {
  const base::ShellKind shell = line_shell(cx.app());
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    std::optional<SessionId> session_id;
    if (prompt.session_id) session_id = SessionId{*prompt.session_id};
    // Replaces the whole value: a prompt that carries no session id leaves the active session
    // without one instead of keeping the last prompt's.
    command_input.active_session = input::ActiveSession{session_id, prompt.pwd};
    input_cx.update_view(command_input.editor,
                         [shell](editor::EditorView& editor, editor::EditorView::Cx&) {
                           editor.file_names_shell = shell;
                         });
    input_cx.notify();
  });
}

void TerminalView::input_bootstrap_started(Cx& cx) {
  cx.update_view(input_, [](input::Input&, input::Input::Cx& input_cx) { input_cx.notify(); });
}

void TerminalView::input_run_pending_command(Cx& cx) {
  cx.update_view(input_, [](input::Input& command_input, input::Input::Cx& input_cx) {
    command_input.execute_pending_command(input_cx);
  });
}

vuvodo::ElementBox TerminalView::render_input() const { return input_.child_view(); }

std::string TerminalView::input_box_position_id() const {
  // The view's id keeps the names of several inputs apart: the input with id 12 gets input_box_12.
  return "input_box_" + std::to_string(input_.id().value);
}

}  // namespace vorn::terminal
