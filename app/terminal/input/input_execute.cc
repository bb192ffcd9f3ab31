#include <utility>

#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/terminal/input/command_bytes.h"
#include "app/terminal/input/input.h"
#include "app/terminal/input/workflow_telemetry.h"
#include "base/logging.h"
#include "ui/common/unicode_text.h"

namespace vorn::terminal::input {
namespace {

const std::shared_ptr<spdlog::logger>& input_logger() {
  static const auto logger = base::logger("vorn::terminal::input");
  return logger;
}

bool is_bootstrapped(BootstrapStage stage) {
  return stage == BootstrapStage::Bootstrapped || stage == BootstrapStage::PostBootstrapPrecmd;
}

// The shell shows a prompt and has not been handed anything at it yet.
bool at_fresh_prompt(const Block& block) {
  return block.precmd_received() && block.state() == BlockState::BeforeExecution &&
         !block.command_grid.started;
}

}  // namespace

bool Input::knows_session(const vuvodo::AppContext& cx) const {
  return active_session && active_session->session_id &&
         cx.model(history).knows(*active_session->session_id);
}

bool Input::is_session_bootstrapped(const vuvodo::AppContext& cx) const {
  if (!knows_session(cx)) return false;
  auto locked = model->lock();
  return is_bootstrapped(locked->block_list().bootstrap_stage());
}

void Input::try_execute_command(std::string_view text, Cx& cx) {
  const bool known = knows_session(cx.app());
  bool ready = false;
  bool busy = false;
  {
    auto locked = model->lock();
    ready = known && is_bootstrapped(locked->block_list().bootstrap_stage());
    busy = locked->block_list().active_block().is_active_and_long_running();
  }
  if (busy) {
    input_logger()->warn("Active and long running input should not be handled in input view logic");
    return;
  }
  if (!ready) return;

  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.clear_autosuggestion(editor_cx);
  });
  {
    auto locked = model->lock();
    if (locked->block_list().active_block().precmd_received()) {
      execute_command(*locked, text, /*keys_follow=*/true, cx);
    } else {
      server::send_usage_event(telemetry::events::TriedToExecuteBeforePrecmd{}, cx, *server_api);
    }
  }
  command_left_editor(cx);
}

void Input::run_or_keep_editor_command(Cx& cx) {
  bool busy = false;
  bool takes_it_now = false;
  bool before_precmd = false;
  {
    auto locked = model->lock();
    const Block& active = locked->block_list().active_block();
    const bool bootstrapped = is_bootstrapped(locked->block_list().bootstrap_stage());
    // The bootstrap's own block runs until the shell is ready; only a command of the user's is
    // one that keys go to.
    busy = bootstrapped && active.is_active_and_long_running();
    takes_it_now = bootstrapped && at_fresh_prompt(active);
    before_precmd = bootstrapped && !active.precmd_received();
  }
  const bool others_wait = has_pending_command || !queued_pending_commands.empty();
  takes_it_now = takes_it_now && !others_wait && knows_session(cx.app());
  if (busy || takes_it_now) {
    try_execute_command(editor_text(cx.app()), cx);
    return;
  }
  if (before_precmd) {
    server::send_usage_event(telemetry::events::TriedToExecuteBeforePrecmd{}, cx, *server_api);
  }
  // A pending command the editor held was there before anything that waits behind it.
  if (std::exchange(has_pending_command, false)) {
    queued_pending_commands.push_front(editor_text(cx.app()));
  } else {
    queued_pending_commands.push_back(editor_text(cx.app()));
  }
  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.clear_autosuggestion(editor_cx);
    view.clear_buffer_and_reset_undo(editor_cx);
  });
  command_left_editor(cx);
  // The first of them may run at once: the shell can be at a prompt that nothing was run at.
  execute_pending_command(cx);
}

void Input::command_left_editor(Cx& cx) {
  // Run now or at the shell's first prompt, a chosen workflow counts as run either way.
  if (workflows_state) {
    server::send_usage_event(
        telemetry::events::WorkflowExecuted{
            workflow_telemetry(workflows_state->workflow, workflows_state->source)},
        cx, *server_api);
  }
  suggestions_mode = suggestions_mode::Closed{};
  clear_current_workflow(cx);
  cx.notify();
}

bool Input::execute_command(TerminalModel& locked_model, std::string_view text, bool keys_follow,
                            Cx& cx) {
  if (!active_session || !active_session->session_id) return false;
  const SessionId session_id = *active_session->session_id;
  const Sessions& known = cx.app().model(sessions);
  const auto found = known.find(session_id);
  // Without the session the shell's form of the command is not known: nothing is written.
  if (found == known.end()) return false;
  const Session* session = &found->second;

  for (std::string& bytes : command_writes(text, session->shell(), session->shell_version())) {
    if (!write_to_pty(std::move(bytes), cx)) return false;
  }
  // The block starts once its bytes are on their way; the lock keeps its output from arriving
  // before.
  locked_model.block_list_mut().start_active_block(sent_command_text(text));

  const bool skip_space =
      tty::space_prefix_skips_history(session->shell(), session->shell_options());
  if (!vuvodo::is_white_space_only(text) && !(skip_space && text.starts_with(' '))) {
    cx.update_model(history, [&](History& history, vuvodo::ModelContext<History>&) {
      history.append_command(session_id, std::string(text));
    });
  }
  cx.emit(event::CommandExecuted{keys_follow});
  return true;
}

bool Input::write_to_pty(std::string bytes, Cx& cx) {
  std::lock_guard lock(pty_sender->mutex);
  if (bytes.empty()) return true;
  if (!pty_sender->notifier.notify(message::Input{std::move(bytes)})) {
    cx.emit(event::EventLoopClosed{});
    return false;
  }
  return true;
}

void Input::system_insert(std::string_view text, Cx& cx) {
  cx.focus(editor);
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.system_insert(text, editor::EditKind::SystemInsert, editor_cx);
  });
  cx.notify();
}

void Input::user_replace_editor_text(std::string_view text, Cx& cx) {
  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.handle_action(editor::EditorActionKind::SelectAll, editor_cx);
  });
  cx.focus(editor);
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.user_insert(text, editor_cx);
  });
  cx.notify();
}

void Input::insert_typed_ahead(std::string_view text, Cx& cx) {
  cx.focus(editor);
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.handle_action(editor::EditorActionKind::MoveToBufferStart, editor_cx);
    view.user_insert(text, editor_cx);
    view.handle_action(editor::EditorActionKind::MoveToBufferEnd, editor_cx);
  });
  cx.notify();
}

void Input::set_pending_command(std::string text, Cx& cx) {
  if (has_pending_command || !queued_pending_commands.empty()) {
    queued_pending_commands.push_back(std::move(text));
    return;
  }
  has_pending_command = true;
  system_insert(text, cx);
}

void Input::execute_pending_command(Cx& cx) {
  if (!has_pending_command && queued_pending_commands.empty()) return;
  // The shell's form of the command needs its session, and a shell still bootstrapping would
  // read it as part of its start-up; each command waits for a prompt of its own.
  if (!is_session_bootstrapped(cx.app())) return;
  const std::string text = editor_text(cx.app());
  auto locked = model->lock();
  if (!at_fresh_prompt(locked->block_list().active_block())) return;
  if (has_pending_command) {
    if (!execute_command(*locked, text, /*keys_follow=*/true, cx)) return;
    has_pending_command = false;
    cx.update_view(editor,
                   [](editor::EditorView& view, editor::EditorView::Cx&) { view.editable = true; });
    return;
  }
  // Keys typed from now on go to the shell behind the command only when nothing typed since
  // waits in the editor and no command waits behind it: else they would come before those.
  const bool keys_follow = text.empty() && queued_pending_commands.size() == 1;
  if (!execute_command(*locked, queued_pending_commands.front(), keys_follow, cx)) return;
  queued_pending_commands.pop_front();
}

}  // namespace vorn::terminal::input
