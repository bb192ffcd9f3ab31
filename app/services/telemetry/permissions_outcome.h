#pragma once

#include <spdlog/logger.h>

#include "app/services/telemetry/telemetry_event.h"
#include "ui/platform/notifications.h"

namespace vorn::telemetry {

// The event for the platform's answer to a notification-permission request. An answer that is
// neither yes nor no is an error of the desktop's, logged to `log` with its message.
events::NotificationRequestPermissionsOutcome permissions_outcome_event(
    const vuvodo::platform::RequestPermissionsOutcome& outcome, spdlog::logger& log);

}  // namespace vorn::telemetry
