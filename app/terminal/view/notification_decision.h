#pragma once

#include <chrono>

#include "app/settings/notifications_settings.h"

namespace vorn::terminal {

// What the view does when a user's command has completed.
enum class CompletedCommandNotice {
  Nothing,
  // The discovery banner, for the password prompt seen while the command ran.
  PendingDiscoveryBanner,
  // The discovery banner, for this long command.
  DiscoveryBanner,
  // The error banner of a notification that failed while the command ran.
  ErrorBanner,
  SendNotification,
};

struct CompletedCommandFacts {
  settings::NotificationsSettings settings;
  bool discovery_pending = false;
  bool error_pending = false;
  // The application is active with this view's window: the user sees the command finish.
  bool window_active = false;
  std::chrono::nanoseconds run_time{0};
};

CompletedCommandNotice decide_completed_command_notice(const CompletedCommandFacts& facts);

}  // namespace vorn::terminal
