#include "app/services/logging/pending_crash_reports.h"

#include <system_error>

#include "base/crash_capture.h"
#include "base/log_scrub.h"
#include "base/private_files.h"

namespace vorn::crash_reporting {

base::Result<std::filesystem::path> crash_report_folder() {
  auto data = base::xdg_directory("XDG_DATA_HOME", ".local/share");
  if (!data) return data;
  return *data / "vorn" / "crash_reports";
}

void send_pending_crash_reports(CrashReportClient* client, const std::filesystem::path& folder) {
  std::vector<base::CrashReport> reports = base::pending_crash_reports(folder);
  if (client == nullptr) return;
  for (base::CrashReport& report : reports) {
    client->capture_crash_report(base::scrub_log_text(report.text), [file = report.file] {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    });
  }
}

}  // namespace vorn::crash_reporting
