#pragma once

#include <string>
#include <string_view>

#include "app/terminal/elements/banner_actions.h"

namespace vorn::terminal {

// The title and body of a desktop notification.
struct NotificationContent {
  std::string title;
  std::string body;
  friend bool operator==(const NotificationContent&, const NotificationContent&) = default;
};

// The texts of the notification for `trigger` about a command and its output: both on one line
// and cut to what a notification shows. The body is plain text; the notifier escapes it.
NotificationContent create_notification_content(const NotificationsTrigger& trigger,
                                                std::string_view command, std::string_view output);

// The output's last line: a final line break does not start another line, and one trailing
// carriage return goes.
std::string_view last_output_line(std::string_view output);

}  // namespace vorn::terminal
