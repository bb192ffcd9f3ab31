#include "app/services/logging/crash_report_user.h"

namespace vorn::crash_reporting {

CrashReportUser crash_report_user(const server::User& user) {
  const server::UserMetadata& metadata = user.metadata;
  return CrashReportUser{
      .id = user.local_id,
      .email = metadata.email,
      .username = metadata.screen_name     ? metadata.screen_name
                  : metadata.display_name ? metadata.display_name
                                          : std::optional(metadata.email),
      .display_name = metadata.display_name,
  };
}

}  // namespace vorn::crash_reporting
