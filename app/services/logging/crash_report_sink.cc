#include "app/services/logging/crash_report_sink.h"

#include <chrono>

#include "base/log_scrub.h"

namespace vorn::crash_reporting {

void CrashReportSink::sink_it_(const spdlog::details::log_msg& msg) {
  const std::string_view payload(msg.payload.data(), msg.payload.size());
  const std::string_view target(msg.logger_name.data(), msg.logger_name.size());
  switch (msg.level) {
    case spdlog::level::critical:
    case spdlog::level::err:
      client_->capture_event("error", base::scrub_log_text(payload), target);
      return;
    case spdlog::level::warn:
    case spdlog::level::info: {
      const std::chrono::duration<double> since_epoch = msg.time.time_since_epoch();
      client_->add_breadcrumb(Breadcrumb{
          .level = msg.level == spdlog::level::warn ? "warning" : "info",
          .category = std::string(target),
          .message = base::scrub_log_text(payload),
          .timestamp = std::max(since_epoch.count(), 0.0),
      });
      return;
    }
    default:
      return;
  }
}

}  // namespace vorn::crash_reporting
