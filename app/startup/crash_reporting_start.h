#pragma once

#include <memory>

#include "app/services/logging/crash_report_client.h"
#include "app/services/server/server_api.h"

namespace vorn::startup {

// This run's crash-report client, from the channel's endpoint: none while crash reporting is off
// or no endpoint is configured. The reports earlier runs left in the crash-report folder go
// first, as they were; then a user an earlier run left signed in is named in this run's reports.
std::shared_ptr<crash_reporting::CrashReportClient> start_crash_reporting(
    const server::ServerApi& server_api);

}  // namespace vorn::startup
