#pragma once

#include <memory>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "app/services/logging/crash_report_client.h"

namespace vorn::crash_reporting {

// The logging bridge: offers every record to the crash-report client before it is written.
// Errors become events, warnings and infos breadcrumbs; nothing below info is offered.
class CrashReportSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit CrashReportSink(std::shared_ptr<CrashReportClient> client)
      : client_(std::move(client)) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override;
  void flush_() override {}

 private:
  std::shared_ptr<CrashReportClient> client_;
};

}  // namespace vorn::crash_reporting
