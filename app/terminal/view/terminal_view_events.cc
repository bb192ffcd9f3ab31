// What the view does with the model's events, wakeups and the bootstrap timer.

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/editor/view/pasted_text.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/usage_event.h"
#include "app/terminal/model/blocks/baseline_commands.h"
#include "app/terminal/view/bootstrap_complete.h"
#include "app/terminal/view/spawn_waiting.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/view_log.h"
#include "base/delay.h"
#include "base/fatal.h"
#include "base/free_heap_pages.h"
#include "base/logging.h"
#include "base/startup_trace.h"
#include "ui/core/spawn.h"

namespace vorn::terminal {

namespace {

std::optional<double> seconds_since(const std::optional<TerminalView::Clock::time_point>& start) {
  if (!start) return std::nullopt;
  return std::chrono::duration<double>(TerminalView::Clock::now() - *start).count();
}

}  // namespace

void TerminalView::handle_terminal_event(const ModelEvent& event, Cx& cx) {
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, event::Title>) {
          title_ = e.title;
          cx.emit(view_event::TitleChanged{});
        } else if constexpr (std::is_same_v<E, event::ResetTitle>) {
          title_ = tty::shell_name(shell_);
          // The tab bar shows the reset title as it shows a set one.
          cx.emit(view_event::TitleChanged{});
        } else if constexpr (std::is_same_v<E, event::Bootstrapped>) {
          on_bootstrapped(e, cx);
        } else if constexpr (std::is_same_v<E, event::BlockFinished>) {
          on_block_finished(e, cx);
        } else if constexpr (std::is_same_v<E, event::BlockCompleted>) {
          on_block_completed(e, cx);
        } else if constexpr (std::is_same_v<E, event::PromptInfo>) {
          on_prompt_info(e, cx);
        } else if constexpr (std::is_same_v<E, event::ClipboardStore>) {
          // A program's copy is bounded: output must not fill the user's clipboard without end.
          // "p" and "s" name the selection, which this desktop keeps apart from the clipboard.
          if (e.text.size() > kMaxClipboardStore) {
            view_log().warn("Ignoring a clipboard store of {} bytes", e.text.size());
          } else if (e.type == ClipboardKind::Selection) {
            cx.app().platform->write_to_primary_selection(e.text);
          } else {
            cx.app().platform->write_to_clipboard(e.text);
          }
        } else if constexpr (std::is_same_v<E, event::ClipboardLoad>) {
          on_clipboard_load(e, cx);
        } else if constexpr (std::is_same_v<E, event::Wakeup>) {
          base::fatal(
              "internal error: entered unreachable code: wakeups are sent via a separate channel");
        } else if constexpr (std::is_same_v<E, event::Typeahead>) {
          base::fatal(
              "internal error: entered unreachable code: typeahead events are sent via a "
              "separate channel");
        } else if constexpr (std::is_same_v<E, event::Bell>) {
          ring_bell(cx);
        } else if constexpr (std::is_same_v<E, event::ChildExited>) {
          emit_close(cx);
        } else if constexpr (std::is_same_v<E, event::InitShell>) {
          // The model applies the session's nonce rules before it sends this, and the I/O
          // thread has already queued the shell's script.
          bootstrap_started_at_ = Clock::now();
          input_bootstrap_started(cx);
        } else if constexpr (std::is_same_v<E, event::PreInteractiveSSHSession>) {
          if (features::is_enabled(features::FeatureFlag::InlineSSHBanner)) insert_ssh_banner(cx);
        } else if constexpr (std::is_same_v<E, event::SSH>) {
          on_ssh(e, cx);
        }
        // MouseModeChanged arrives as a redraw; CursorBlinkingChanged needs nothing here.
      },
      event);
}

void TerminalView::on_bootstrapped(const event::Bootstrapped& bootstrapped, Cx& cx) {
  // The session's details stay out of the log: they hold paths and environment names.
  view_log().info("Shell is bootstrapped with session_id {}", bootstrapped.session_id.value);
  if (bootstrapped.session) {
    cx.update_model(sessions_, [&](Sessions& known, vuvodo::ModelContext<Sessions>&) {
      known.insert_or_assign(bootstrapped.session_id, *bootstrapped.session);
    });
  }
  bootstrapped_ = true;
  base::startup_trace::mark("shell bootstrapped");
  cx.on_next_frame_drawn([background = cx.app().background] {
    base::startup_trace::finish("first frame with the prompt");
    // The pane is ready and idle: what start-up freed goes back, off the main thread.
    background->spawn([] { base::return_free_heap_pages(); });
  });
  if (std::exchange(bootstrap_slow_banner_pending_, false)) cx.notify();
  if (bootstrapped.session) {
    const Session& session = *bootstrapped.session;
    telemetry::events::BootstrappingSucceeded succeeded;
    succeeded.info.shell = tty::shell_name(session.shell());
    succeeded.info.is_ssh = session.host_info().remote() != nullptr;
    succeeded.info.bootstrap_duration_seconds = seconds_since(bootstrap_started_at_);
    succeeded.info.shell_version = session.shell_version();
    server::send_usage_event(std::move(succeeded), cx, *server_api_);
    init_history(bootstrapped.session_id, session, bootstrapped.restored_block_commands, cx);
  }
}

void TerminalView::init_history(SessionId session_id, const Session& session,
                                const std::vector<std::string>& commands, Cx& cx) {
  std::optional<ShellHistoryRead> read =
      cx.update_model(history_, [&](History& history, vuvodo::ModelContext<History>&) {
        std::optional<ShellHistoryRead> first_read = history.init_session(session_id, session);
        if (auto appended = history.append_commands(session_id, commands); !appended) {
          view_log().error("Could not append the restored commands to the history: {}",
                           appended.error().to_string());
        }
        return first_read;
      });
  if (!read) return;
  // The history file is read off the main thread, which never waits for it.
  auto work = [read = std::make_shared<ShellHistoryRead>(std::move(*read))]() mutable {
    return std::make_pair(read->shell_host, read->read());
  };
  auto loaded = [](TerminalView& view, std::pair<ShellHost, std::vector<std::string>> result,
                   Cx& cx) {
    cx.update_model(view.history_, [&](History& history, vuvodo::ModelContext<History>&) {
      history.shell_history_loaded(result.first, std::move(result.second));
    });
    // Commands entered before the session was known may wait at a prompt that came first.
    view.schedule_pending_command(cx);
  };
  // A remote host's is read through ssh, a wait that holds a thread of its own; a local file is
  // read on the pool.
  if (session.host_info().remote() != nullptr) {
    spawn_waiting(cx, "History Reader", std::move(work), std::move(loaded));
  } else {
    cx.spawn(std::move(work), std::move(loaded));
  }
}

void TerminalView::schedule_pending_command(Cx& cx) {
  // Not at once: the shell's line editor takes the terminal only after the prompt's hooks.
  cx.spawn_local(base::Delay(kPendingCommandDelay), [](TerminalView& view, base::Elapsed, Cx& cx) {
    view.input_run_pending_command(cx);
  });
}

void TerminalView::on_block_finished(const event::BlockFinished& finished, Cx& cx) {
  // Only a command the user ran creates a block: the bootstrap's own blocks finish before the
  // first prompt, and would tick the tip before the user did anything.
  if (finished.bootstrap_stage == BootstrapStage::PostBootstrapPrecmd) {
    tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::CreateBlock);
  }
  // The input's text goes only with the command it handed over, never with one the shell ran
  // from keys typed ahead.
  const bool handed_over = finished.bootstrap_stage == BootstrapStage::PostBootstrapPrecmd &&
                           typeahead_keys_.command_ended(finished.command);
  input_block_finished(handed_over, cx);
  settle_typeahead(cx);
  const bool find_has_focus = cx.app().check_view_or_child_focused(cx.window_id(), find_.id());
  if (cx.app().check_view_or_child_focused(cx.window_id(), cx.view_id()) && !find_has_focus) {
    focus(cx);
    if (finished.baseline_command) {
      install_block_latency_telemetry_callback(*finished.baseline_command, cx);
    }
  }
}

void TerminalView::install_block_latency_telemetry_callback(const event::BaselineCommand& baseline,
                                                            Cx& cx) {
  const Session* session = nullptr;
  if (current_prompt_info_ && current_prompt_info_->session_id) {
    const Sessions& known = cx.app().model(sessions_);
    const auto found = known.find(SessionId{*current_prompt_info_->session_id});
    if (found != known.end()) session = &found->second;
  }
  // The event holds views of its texts: the command is the set's own copy, which lives on.
  const auto command = BASELINE_COMMANDS().find(baseline.command);
  if (session == nullptr || command == BASELINE_COMMANDS().end()) {
    view_log().warn("Could not log block latency telemetry since session info was none");
    return;
  }
  telemetry::BlockLatencyInfo info{*command, tty::shell_name(session->shell()),
                                   session->host_info().remote() != nullptr, 0};
  // Until the frame that shows the finished block.
  cx.on_next_frame_drawn([info, started = baseline.started_at, background = cx.app().background,
                          server_api = server_api_]() mutable {
    info.execution_ms = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - started)
                                                  .count());
    server::send_usage_event_detached(telemetry::events::BaselineCommandLatency{info}, *background,
                                      *server_api);
  });
}

void TerminalView::on_block_completed(const event::BlockCompleted& completed, Cx& cx) {
  if (completed.precmd_latency) {
    server::send_usage_event(
        telemetry::events::BlockCreation{static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(*completed.precmd_latency)
                .count())},
        cx, *server_api_);
  }
  if (bootstrapped_) schedule_pending_command(cx);
  std::visit(
      [&](const auto& type) {
        using T = std::decay_t<decltype(type)>;
        if constexpr (std::is_same_v<T, event::block_type::Bootstrap>) {
          cx.emit(view_event::SaveBlock{type.serialized_block});
        } else if constexpr (std::is_same_v<T, event::block_type::User>) {
          maybe_send_block_completed_notification(type, cx);
          generate_command_correction(type, cx);
          cx.emit(view_event::SaveBlock{type.serialized_block});
        }
      },
      completed.block_type);
}

void TerminalView::on_prompt_info(const event::PromptInfo& prompt, Cx& cx) {
  std::optional<PromptInfo> previous = std::exchange(current_prompt_info_, std::nullopt);
  // The first prompt after bootstrap announces the directory too: the pane was saved before its
  // shell could say where it is, and nothing else may save it again before a crash.
  const bool changed = !directory_announced_ || (previous && previous->pwd != prompt.pwd);
  if (changed && prompt.is_after_bootstrap) {
    directory_announced_ = true;
    cx.emit(view_event::WorkingDirectoryChanged{});
  }
  current_prompt_info_ = PromptInfo{prompt.session_id, prompt.pwd};
  // A block that showed its prompt may show its bookmark button.
  block_list_mouse_states_.bookmark_indicators.try_emplace(prompt.block_index);
  input_prompt_info(prompt, cx);
}

void TerminalView::on_clipboard_load(const event::ClipboardLoad& load, Cx& cx) {
  // The model sends this only when the settings allow programs to read the clipboard. A store
  // the program made before it asked is still waiting on its own channel: it goes first.
  if (auto store = latest_events_->take_store(load.type)) handle_terminal_event(*store, cx);
  cx.spawn(
      [platform = cx.app().platform, type = load.type] {
        return type == ClipboardKind::Selection ? platform->read_from_primary_selection()
                                                : platform->read_from_clipboard();
      },
      [formatter = load.formatter](
          TerminalView& self, base::Result<vuvodo::platform::ClipboardContent> content, Cx& cx) {
        // The program waits for an answer: one it cannot read gets the empty clipboard.
        if (!content) view_log().warn("Answering a clipboard read empty: it failed");
        const std::string text =
            content ? editor::pasted_text(*content, self.line_shell(cx.app())) : "";
        self.write_to_pty((*formatter)(text), cx);
      });
}

void TerminalView::on_ssh(const event::SSH& ssh, Cx& cx) {
  const std::optional<tty::Shell> shell = tty::from_name(ssh.remote_shell);
  if (shell == tty::Shell::Zsh || shell == tty::Shell::Bash) start_bootstrap_timer(cx);
  server::send_usage_event(telemetry::events::SshBootstrapAttempt{ssh.remote_shell}, cx,
                           *server_api_);
}

void TerminalView::handle_terminal_wakeup(Cx& cx) {
  if (find_bar_shown_) refresh_find_matches(cx);
  model_->lock()->block_list_mut().sync_active_block_height();
  cx.notify();
}

void TerminalView::start_bootstrap_timer(Cx& cx) {
  cx.spawn_local(base::Delay(kBootstrapSlowAfter), [](TerminalView& view, base::Elapsed, Cx& cx) {
    view.on_bootstrap_failed_timer_complete(cx);
  });
}

void TerminalView::on_bootstrap_failed_timer_complete(Cx& cx) {
  const std::string_view shell = tty::shell_name(shell_);
  bool on_ssh = false;
  {
    auto model = model_->lock();
    if (is_bootstrapped(model->block_list().bootstrap_stage())) return;
    on_ssh = model->pending_ssh().has_value();
  }
  view_log().warn("Bootstrapping failed for shell \"{}\" on ssh {}", shell, on_ssh);
  telemetry::events::BootstrappingSlow slow;
  slow.info.shell = shell;
  slow.info.is_ssh = on_ssh;
  // Sent at once rather than queued; the telemetry gate applies as to every event.
  cx.spawn(
      [server_api = server_api_, slow = std::move(slow)]() {
        [[maybe_unused]] auto sent = server_api->send_telemetry_sync(slow);
      },
      [](TerminalView&, Cx&) {});
  if (!bootstrapped_) {
    view_log().warn("Showing bootstrap slow toast");
    bootstrap_slow_banner_pending_ = true;
    cx.notify();
  }
}

}  // namespace vorn::terminal
