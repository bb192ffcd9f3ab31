/*
 * Decides what a finished command leads to from a set of facts alone, without side effects, so the
 * caller has to act on the answer. The notifications mode picks the branch, and within it the
 * first matching check wins.
 */
#include "app/terminal/view/notification_decision.h"

namespace vorn::terminal {

CompletedCommandNotice decide_completed_command_notice(const CompletedCommandFacts& facts) {
  using settings::NotificationsMode;
  switch (facts.settings.mode) {
    case NotificationsMode::Unset:
      if (facts.discovery_pending) return CompletedCommandNotice::PendingDiscoveryBanner;
      if (facts.window_active) return CompletedCommandNotice::Nothing;
      // No threshold has been chosen in this mode, so the default applies.
      if (facts.run_time < settings::DEFAULT_THRESHOLD_FOR_LONG_RUNNING_NOTIFICATION) {
        return CompletedCommandNotice::Nothing;
      }
      return CompletedCommandNotice::DiscoveryBanner;
    case NotificationsMode::Enabled:
      // Comes before the window check, so a pending error shows even while the window is active or
      // long-running notices are off.
      if (facts.error_pending) return CompletedCommandNotice::ErrorBanner;
      if (facts.window_active || !facts.settings.is_long_running_enabled) {
        return CompletedCommandNotice::Nothing;
      }
      // A command that took exactly the threshold notifies.
      if (facts.run_time < facts.settings.long_running_threshold) {
        return CompletedCommandNotice::Nothing;
      }
      return CompletedCommandNotice::SendNotification;
    case NotificationsMode::Dismissed:
    case NotificationsMode::Disabled:
      break;
  }
  return CompletedCommandNotice::Nothing;
}

}  // namespace vorn::terminal
