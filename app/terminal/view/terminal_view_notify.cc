// Desktop notifications of finished commands and password prompts, and the inline banners
// that offer them, report their failure and mark an SSH session.

#include <algorithm>
#include <utility>

#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/permissions_outcome.h"
#include "app/settings/settings_setters.h"
#include "app/terminal/model/blocks/serialized_block.h"
#include "app/terminal/view/notification_content.h"
#include "app/terminal/view/notification_decision.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/view_log.h"

namespace vorn::terminal {
namespace {

constexpr std::string_view kNotificationsDocs = "https://docs.vorn.dev/features/notifications";
constexpr std::string_view kNotificationsTroubleshooting =
    "https://docs.vorn.dev/features/notifications#troubleshooting";
constexpr std::string_view kSshWrapperDocs = "https://docs.vorn.dev/features/ssh#how-it-works";
constexpr std::string_view kBannerRole = "text";

vuvodo::AccessibilityContent banner_announcement(std::string text, std::string help) {
  return {std::move(text), std::move(help), std::string(kBannerRole), std::nullopt};
}

}  // namespace

bool TerminalView::window_is_active(Cx& cx) const {
  return settings::is_active_in(*lifecycle_.read(), cx.window_id());
}

// Emits the text as a view event rather than calling the platform here. The usage event is built
// from the trigger alone, so neither the command nor its output goes into it.
void TerminalView::send_notification(const NotificationsTrigger& trigger, std::string_view command,
                                     std::string_view output, Cx& cx) {
  NotificationContent content = create_notification_content(trigger, command, output);
  cx.emit(view_event::SendNotification{std::move(content.title), std::move(content.body)});
  server::send_usage_event(telemetry::events::NotificationSent{trigger}, cx, *server_api_);
}

// Turns a finished block into a LongRunningCommand trigger and lets
// decide_completed_command_notice pick one of five outcomes. Postponed banners are also inserted
// from here, once the command they waited for has ended.
void TerminalView::maybe_send_block_completed_notification(const event::UserBlockCompleted& block,
                                                           Cx& cx) {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  // A block without serialized data counts as exit code 0 and not executed, so it ends up as a
  // success with a run time of zero.
  const uint64_t exit_code = block.serialized_block ? block.serialized_block->exit_code : 0;
  const bool did_execute = block.serialized_block && block.serialized_block->did_execute;
  // Shells report a command ended by signal n as 128 + n: 130 is an interrupt (2) and 141 a broken
  // pipe (13). Both count as success, as does a block that did not execute, whatever its code; 1
  // or 127 does not.
  const bool success = !did_execute || exit_code == 0 || exit_code == 130 || exit_code == 141;
  std::chrono::nanoseconds run_time{0};
  if (const SerializedBlock* serialized = block.serialized_block.get();
      serialized && serialized->start_ts && serialized->completed_ts) {
    // Both timestamps are needed, else the run time stays zero. If the end lies before the start,
    // say by 2 s, the difference of -2 s is raised to 0. The cast gives both arguments of std::max
    // the same type.
    run_time = std::max(std::chrono::nanoseconds{0},
                        std::chrono::duration_cast<std::chrono::nanoseconds>(
                            *serialized->completed_ts - *serialized->start_ts));
  }
  const NotificationsTrigger trigger{NotificationsTrigger::LongRunningCommand{success, run_time}};

  const auto* pending = std::get_if<DiscoveryBannerPending>(&notify_.discovery);
  switch (
      decide_completed_command_notice({settings.notifications, pending != nullptr,
                                       std::holds_alternative<ErrorBannerPending>(notify_.error),
                                       window_is_active(cx), run_time})) {
    case CompletedCommandNotice::Nothing:
      break;
    case CompletedCommandNotice::PendingDiscoveryBanner:
      // The copy matters: pending points into notify_.discovery, which the callee resets before it
      // reads the trigger, so passing pending->trigger itself would leave a dangling reference.
      // The case also relies on the decision choosing it only when pending is not null.
      insert_notifications_discovery_banner(NotificationsTrigger(pending->trigger), cx);
      break;
    case CompletedCommandNotice::DiscoveryBanner:
      insert_notifications_discovery_banner(trigger, cx);
      break;
    case CompletedCommandNotice::ErrorBanner:
      insert_notifications_error_banner(cx);
      break;
    case CompletedCommandNotice::SendNotification:
      send_notification(trigger, block.command, last_output_line(block.output_tail), cx);
      break;
  }
}

// Records the cause on every call, even when a banner is already waiting or shown, so a waiting
// banner is worded after the latest error.
void TerminalView::show_notification_error(const vuvodo::platform::NotificationSendError& error,
                                           Cx& cx) {
  const auto* other = std::get_if<vuvodo::platform::Other>(&error);
  // The field is an optional inside an optional. The conditional has type
  // std::optional<std::string>, so an error without a message sets the outer one and leaves the
  // inner one empty; assigning a bare std::nullopt would clear the outer one and lose the fact
  // that an error came.
  notify_.pending_notification_error =
      other ? std::optional<std::string>(other->error_message) : std::nullopt;
  // One error banner at a time: anything but monostate means that one is waiting or already
  // inserted.
  if (!std::holds_alternative<std::monostate>(notify_.error)) return;
  if (is_long_running()) {
    notify_.error = ErrorBannerPending{};
  } else {
    insert_notifications_error_banner(cx);
  }
}

// Ids count up, so the id of a removed banner is not handed out again by this view. Stale states
// are swept first; the caller then stores its own state under the returned id.
uint64_t TerminalView::add_inline_banner(Cx& cx) {
  forget_cleared_banners();
  const uint64_t id = notify_.next_banner_id++;
  model_->lock()->block_list_mut().add_inline_banner(id);
  cx.notify();
  return id;
}

// Compares the ids held in notify_ with those still in the block list. Only the Shown alternatives
// are tested: a pending banner is not in the list yet and has to survive a clear.
void TerminalView::forget_cleared_banners() {
  // Clearing the block list takes every banner with it; their states go too.
  auto model = model_->lock();
  const auto& shown = model->block_list().banner_positions();
  const auto cleared = [&](uint64_t id) { return !shown.contains(id); };
  std::erase_if(notify_.ssh_banners, [&](const auto& entry) { return cleared(entry.first); });
  std::erase_if(notify_.correction_banners,
                [&](const auto& entry) { return cleared(entry.first); });
  if (const auto* discovery = std::get_if<DiscoveryBannerShown>(&notify_.discovery);
      discovery && cleared(discovery->banner_id)) {
    notify_.discovery = std::monostate{};
  }
  if (const auto* error = std::get_if<ErrorBannerShown>(&notify_.error);
      error && cleared(error->banner_id)) {
    notify_.error = std::monostate{};
  }
}

void TerminalView::announce(vuvodo::AccessibilityContent content, Cx& cx) {
  cx.app().announce_action(std::move(content));
}

// Replaces an earlier discovery banner, so there is at most one. The trigger must not refer into
// notify_.discovery, which is reset before the trigger is put into the new state.
void TerminalView::insert_notifications_discovery_banner(const NotificationsTrigger& trigger,
                                                         Cx& cx) {
  if (const auto* shown = std::get_if<DiscoveryBannerShown>(&notify_.discovery)) {
    model_->lock()->block_list_mut().remove_inline_banner(shown->banner_id);
  }
  notify_.discovery = std::monostate{};
  const uint64_t id = add_inline_banner(cx);
  notify_.discovery = DiscoveryBannerShown{trigger, std::nullopt, id, {}};
  const bool password = std::holds_alternative<NotificationsTrigger::PasswordPrompt>(trigger.kind);
  announce(
      banner_announcement(password ? "Vorn can notify you when you're prompted to enter a password."
                                   : "Vorn can notify you when long-running commands finish.",
                          "You can enable notifications through the command palette."),
      cx);
  server::send_usage_event(telemetry::events::ShowNotificationsDiscoveryBanner{}, cx, *server_api_);
}

void TerminalView::insert_notifications_error_banner(Cx& cx) {
  if (const auto* shown = std::get_if<ErrorBannerShown>(&notify_.error)) {
    model_->lock()->block_list_mut().remove_inline_banner(shown->banner_id);
  }
  notify_.error = std::monostate{};
  const uint64_t id = add_inline_banner(cx);
  notify_.error = ErrorBannerShown{id, {}, {}};
  // Denied means that an error was recorded and carried no message. Nothing recorded, or an Other
  // error with its text, gives the general wording.
  const bool denied =
      notify_.pending_notification_error && !notify_.pending_notification_error->has_value();
  announce(banner_announcement(
               denied ? "Vorn tried to send you a notification for the last block, but no longer "
                        "has permissions."
                      : "Vorn tried to send you a notification for the last block, but something "
                        "went wrong.",
               "Make sure you have enabled access for Vorn notifications in System Preferences."),
           cx);
  server::send_usage_event(telemetry::events::ShowNotificationsErrorBanner{}, cx, *server_api_);
}

// Unlike the other two inserts, this one replaces nothing: each call adds a banner with its own
// entry, and the ssh_wrapper setting is read at that moment.
void TerminalView::insert_ssh_banner(Cx& cx) {
  const uint64_t id = add_inline_banner(cx);
  notify_.ssh_banners.insert_or_assign(id, SSHBannerState{{}, {}, settings_.read()->ssh_wrapper});
}

// The setter takes the whole notifications group, so the current values are read first and only
// the mode is changed; a fresh struct would reset the rest. Without a settings writer the call
// does nothing.
void TerminalView::store_notifications_mode(settings::NotificationsMode mode) {
  if (!settings_writer_) return;
  settings::NotificationsSettings notifications = settings_.read()->notifications;
  notifications.mode = mode;
  settings::set_notifications_and_write_to_user_defaults(
      settings_writer_->sender, *settings_writer_->user_defaults, notifications);
}

void TerminalView::open_help_page(std::string_view url, Cx& cx) {
  if (base::Result<void> opened = cx.app().platform->open_url(url); !opened) {
    view_log().info("Failed to open webpage with error {}", opened.error().to_string());
  }
}

void TerminalView::notifications_discovery_banner_action(
    const NotificationsDiscoveryBannerAction& action, Cx& cx) {
  using A = NotificationsDiscoveryBannerAction;
  std::visit(
      [&]<typename T>(const T& kind) {
        if constexpr (std::is_same_v<T, A::LearnMore>) {
          open_help_page(kNotificationsDocs, cx);
        } else if constexpr (std::is_same_v<T, A::Troubleshoot>) {
          open_help_page(kNotificationsTroubleshooting, cx);
        } else if constexpr (std::is_same_v<T, A::TurnOn>) {
          // The mode is stored before the platform has answered, and the callback leaves it alone,
          // so a refusal does not change it back.
          store_notifications_mode(settings::NotificationsMode::Enabled);
          cx.request_desktop_notification_permissions(
              [](TerminalView& view, vuvodo::platform::RequestPermissionsOutcome outcome, Cx& cx) {
                // Reported first, because the outcome is moved into the banner state below.
                server::send_usage_event(telemetry::permissions_outcome_event(outcome, view_log()),
                                         cx, *view.server_api_);
                // The banner may have been closed in the meantime; the outcome is then reported
                // but not kept.
                if (auto* shown = std::get_if<DiscoveryBannerShown>(&view.notify_.discovery)) {
                  shown->permission_outcome = std::move(outcome);
                  cx.notify();
                }
              });
          server::send_usage_event(
              telemetry::events::NotificationPermissionsRequested{"Banner", kind.trigger}, cx,
              *server_api_);
          cx.notify();
        } else if constexpr (std::is_same_v<T, A::DontShowAgain>) {
          store_notifications_mode(settings::NotificationsMode::Dismissed);
          cx.notify();
        } else if constexpr (std::is_same_v<T, A::Configure>) {
          cx.emit(view_event::OpenFeaturesSettings{});
        } else {
          // Any remaining alternative, such as Close, removes the banner. The pointer leads into
          // notify_.discovery, so the id is read before the state is reset.
          if (const auto* shown = std::get_if<DiscoveryBannerShown>(&notify_.discovery)) {
            model_->lock()->block_list_mut().remove_inline_banner(shown->banner_id);
          }
          notify_.discovery = std::monostate{};
          cx.notify();
        }
      },
      action.kind);
  server::send_usage_event(telemetry::events::NotificationsDiscoveryBannerActionTaken{action}, cx,
                           *server_api_);
}

// Every action but Troubleshoot closes the banner. With the state back at monostate, the next
// error can bring up a new one.
void TerminalView::notifications_error_banner_action(NotificationsErrorBannerAction action,
                                                     Cx& cx) {
  if (action == NotificationsErrorBannerAction::Troubleshoot) {
    open_help_page(kNotificationsTroubleshooting, cx);
  } else {
    if (const auto* shown = std::get_if<ErrorBannerShown>(&notify_.error)) {
      model_->lock()->block_list_mut().remove_inline_banner(shown->banner_id);
    }
    notify_.error = std::monostate{};
    cx.notify();
  }
  server::send_usage_event(
      telemetry::events::NotificationsErrorBannerActionTaken{std::string(to_string(action))}, cx,
      *server_api_);
}

// Neither choice removes the banner, and no usage event is sent from here.
void TerminalView::ssh_banner_action(SSHBannerAction action, Cx& cx) {
  if (action == SSHBannerAction::LearnMore) {
    open_help_page(kSshWrapperDocs, cx);
  } else {
    cx.emit(view_event::OpenFeaturesSettings{});
  }
}

// Returns true when the action was one of the four kinds handled here, and false to leave it to
// the caller.
bool TerminalView::handle_notify_action(const TerminalAction& action, Cx& cx) {
  namespace a = terminal_action;
  if (const auto* discovery = std::get_if<a::NotificationsDiscoveryBanner>(&action)) {
    notifications_discovery_banner_action(discovery->action, cx);
  } else if (const auto* error = std::get_if<a::NotificationsErrorBanner>(&action)) {
    notifications_error_banner_action(error->action, cx);
  } else if (const auto* ssh = std::get_if<a::SSHBanner>(&action)) {
    ssh_banner_action(ssh->action, cx);
  } else if (const auto* correction = std::get_if<a::InsertCommandCorrection>(&action)) {
    insert_command_correction(correction->command, cx);
  } else {
    return false;
  }
  return true;
}

}  // namespace vorn::terminal
