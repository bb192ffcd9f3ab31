#pragma once

#include <filesystem>

#include "app/services/logging/crash_report_client.h"
#include "base/error.h"

namespace vorn::crash_reporting {

// Where a crash's report waits for the next start: `$XDG_DATA_HOME/vorn/crash_reports`.
base::Result<std::filesystem::path> crash_report_folder();

// Hands the reports earlier runs left in `folder` to `client`, each removed once the service
// took it. Without a client (no endpoint configured) they stay, the newest few, for a start
// that has one.
void send_pending_crash_reports(CrashReportClient* client, const std::filesystem::path& folder);

}  // namespace vorn::crash_reporting
