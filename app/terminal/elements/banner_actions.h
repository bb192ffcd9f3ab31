#pragma once

#include <string>
#include <string_view>

#include "app/services/telemetry/event_values.h"

namespace vorn::terminal {

using telemetry::NotificationsDiscoveryBannerAction;
using telemetry::NotificationsTrigger;

// The buttons of the banner shown when a notification could not be sent.
enum class NotificationsErrorBannerAction { Troubleshoot, Close };
// The buttons of the banner shown when an SSH session starts.
enum class SSHBannerAction { LearnMore, Settings };

std::string debug_text(const NotificationsTrigger& trigger);
std::string debug_text(const NotificationsDiscoveryBannerAction& action);
std::string_view to_string(NotificationsErrorBannerAction action);
std::string_view to_string(SSHBannerAction action);

}  // namespace vorn::terminal
