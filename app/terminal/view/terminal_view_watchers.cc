// The watchers of a running command: the password-prompt poll, the output-cursor delay and the
// check of an SSH connection's control socket.

#include <utility>

#include "app/config/flag_states.h"
#include "app/terminal/view/control_master_check.h"
#include "app/terminal/view/spawn_waiting.h"
#include "app/terminal/view/password_prompt.h"
#include "app/terminal/view/terminal_view.h"
#include "base/delay.h"
#include "ui/core/spawn.h"

namespace vorn::terminal {
namespace {

// A command that ends sooner, say after 100 ms, never gets its output cursor shown: the check
// after the delay finds it no longer running.
constexpr std::chrono::milliseconds SHOW_OUTPUT_GRID_CURSOR_DELAY{250};

// The watched block is still the last one and its command still runs.
bool still_running(const BlockList& blocks, BlockIndex block_index) {
  // With five blocks the watched index is 4 and the size 5; once a sixth block is added, the sizes
  // differ and the watch is over. The second test covers a command that has ended while its block
  // is still the last.
  return blocks.blocks().size() == block_index.value + 1 &&
         blocks.active_block().is_active_and_long_running();
}

// Unset counts as watching too, because a password prompt is then the occasion to offer
// notifications through the discovery banner.
bool watches_password_prompts(const settings::NotificationsSettings& notifications) {
  using settings::NotificationsMode;
  return features::is_enabled(features::FeatureFlag::UserNotifications) &&
         (notifications.mode == NotificationsMode::Unset ||
          (notifications.mode == NotificationsMode::Enabled &&
           notifications.is_password_prompt_enabled));
}

template <typename F>
void after(std::chrono::nanoseconds delay, TerminalView::Cx& cx, F&& callback) {
  // Fires once, so a poll must arm itself again. The callback is given the view when it runs and
  // need not capture it.
  cx.spawn_local(base::Delay(delay), [callback = std::forward<F>(callback)](
                                         TerminalView& view, base::Elapsed, TerminalView::Cx& cx) {
    callback(view, cx);
  });
}

}  // namespace

void TerminalView::arm_command_watchers(Cx& cx) {
  // The list must hold a block here, as the index is its size less one. Both watchers keep this
  // index to tell their command from later ones.
  const BlockIndex last{model_->lock()->block_list().blocks().size() - 1};
  if (watches_password_prompts(settings_.read()->notifications)) {
    after(PASSWORD_PROMPT_NOTIFICATION_POLL_INTERVAL, cx,
          [last](TerminalView& view, Cx& cx) { view.poll_terminal_attributes(last, cx); });
  }
  // Reset for every command, so the cursor of an earlier one does not show during the delay.
  notify_.show_output_cursor = false;
  after(SHOW_OUTPUT_GRID_CURSOR_DELAY, cx, [last](TerminalView& view, Cx& cx) {
    view.on_show_output_grid_cursor_delay_elapsed(last, cx);
  });
}

void TerminalView::poll_terminal_attributes(BlockIndex block_index, Cx& cx) {
  // Nothing cancels a poll: the chain ends here at the first tick after the command is over. The
  // lock is released with the condition, before the PTY is looked at.
  if (!still_running(model_->lock()->block_list(), block_index)) return;
  if (!pty_reads_password(notify_services_.pty_fd)) {
    after(PASSWORD_PROMPT_NOTIFICATION_POLL_INTERVAL, cx,
          [block_index](TerminalView& view, Cx& cx) {
            view.poll_terminal_attributes(block_index, cx);
          });
    return;
  }
  // From here on no further poll is armed, so one arming leads to one notification at most. With
  // the window active, the user has the prompt in front of them.
  if (window_is_active(cx)) return;
  std::string command;
  std::string output;
  {
    auto model = model_->lock();
    // Checked again because the command may have ended since the first check. This lock also
    // covers the copying of both texts, so they belong to the watched block.
    if (!still_running(model->block_list(), block_index)) return;
    const Block& block = model->block_list().active_block();
    command = block.command_text(false);
    output = block.output_grid.contents_to_string(false, std::nullopt, false);
  }
  // Read afresh, since the settings may have changed while the polls were running.
  const settings::NotificationsSettings notifications = settings_.read()->notifications;
  const NotificationsTrigger trigger{NotificationsTrigger::PasswordPrompt{}};
  if (notifications.mode == settings::NotificationsMode::Unset) {
    // Only an untouched discovery state becomes pending; a banner already pending or dealt with is
    // left as it is.
    if (std::holds_alternative<std::monostate>(notify_.discovery)) {
      notify_.discovery = DiscoveryBannerPending{trigger};
    }
  } else if (notifications.mode == settings::NotificationsMode::Enabled &&
             notifications.is_password_prompt_enabled) {
    send_notification(trigger, command, output, cx);
  }
}

void TerminalView::on_show_output_grid_cursor_delay_elapsed(BlockIndex block_index, Cx& cx) {
  if (!still_running(model_->lock()->block_list(), block_index)) return;
  notify_.show_output_cursor = true;
  cx.notify();
}

void TerminalView::check_control_master_async(SSHSession session, Cx& cx) {
  spawn_waiting(
      cx, "Control Master Check",
      [session = std::move(session)]() { return check_control_master(session); },
      [](TerminalView& view, base::Result<base::ProcessOutput> result, Cx& cx) {
        view.on_control_master_result(result, cx);
      });
}

void TerminalView::on_control_master_result(const base::Result<base::ProcessOutput>& result,
                                            Cx& cx) {
  // Cleared before the result is looked at, so a check that could not run does not count as still
  // in flight.
  notify_.control_master_check_in_flight = false;
  // Without a result nothing is known about the connection, so the banner stays as it was.
  if (!result) return;
  // A working connection again: the banner's advice no longer holds.
  const bool failed = control_master_failed(*result);
  // Redraws only when the state flips, not after every check.
  if (failed != notify_.control_master_error) {
    notify_.control_master_error = failed;
    cx.notify();
  }
}

}  // namespace vorn::terminal
