#pragma once

#include "app/services/logging/crash_report_client.h"
#include "app/services/server/user.h"

namespace vorn::crash_reporting {

// Who later reports name: the user's id and e-mail address, and as user name the screen name,
// else the display name, else the e-mail address. Never a token.
CrashReportUser crash_report_user(const server::User& user);

}  // namespace vorn::crash_reporting
