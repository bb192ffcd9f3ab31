/*
 * Holds the user's notification choices and declares their JSON form, written by append_json and
 * read back by read_notifications_settings.
 */
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::settings {

// Stored by name, not by number.
enum class NotificationsMode { Unset = 0, Dismissed = 1, Enabled = 2, Disabled = 3 };

inline constexpr std::chrono::nanoseconds DEFAULT_THRESHOLD_FOR_LONG_RUNNING_NOTIFICATION =
    std::chrono::seconds(30);

// Both switches start off here, whereas overlay_stored_preferences falls back to a value with both
// on when nothing usable is stored.
struct NotificationsSettings {
  NotificationsMode mode = NotificationsMode::Unset;
  bool is_long_running_enabled = false;
  // Stored as whole seconds and nanoseconds.
  std::chrono::nanoseconds long_running_threshold = DEFAULT_THRESHOLD_FOR_LONG_RUNNING_NOTIFICATION;
  bool is_password_prompt_enabled = false;

  friend bool operator==(const NotificationsSettings&, const NotificationsSettings&) = default;
};

// Stored under "Notifications": {"mode":…,"is_long_running_enabled":…,
// "long_running_threshold":{"secs":…,"nanos":…},"is_password_prompt_enabled":…}.
void append_json(std::string& out, const NotificationsSettings& settings);
base::Result<NotificationsSettings> read_notifications_settings(std::string_view text);

}  // namespace vorn::settings
