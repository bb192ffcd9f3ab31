#pragma once

#include <memory>

#include "app/services/logging/crash_report_client.h"
#include "app/services/server/server_api.h"
#include "ui/core/app.h"

namespace vorn::startup {

// Signs in the user an earlier run kept in the desktop's secret store. The store answers over
// D-Bus, and a busy or stopped keyring holds a call for up to the bus's 25 s, so it is asked on
// a background thread and no window waits for it: the answer is taken on the main thread, and
// windows that opened on the sign-in screen meanwhile go on to their workspace.
void restore_stored_user(const vuvodo::App& app, std::shared_ptr<server::ServerApi> server_api,
                         std::shared_ptr<crash_reporting::CrashReportClient> crash);

}  // namespace vorn::startup
