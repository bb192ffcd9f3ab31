#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include <spdlog/common.h>

#include "base/error.h"

namespace vorn {

namespace crash_reporting {
class CrashReportClient;
}

// What decides where the log goes.
struct LogEnvironment {
  bool stdout_is_tty = false;
  bool in_ci = false;           // "CI" set, whatever its value
  bool in_integration = false;  // "VORN_INTEGRATION" set
  // "VORN_LOG" (trace, debug, info, warning, error, critical or off) over the caller's level.
  std::optional<spdlog::level::level_enum> level = std::nullopt;
  static LogEnvironment of_process();
};

// The file, unless someone is watching a terminal or a test harness reads the streams.
inline bool use_log_file(const LogEnvironment& env) {
  return !env.stdout_is_tty && !env.in_ci && !env.in_integration;
}

// `$XDG_STATE_HOME/vorn/<file_name>`: the folder made 0700 and the file 0600, created when
// missing and never truncated.
base::Result<std::filesystem::path> create_log_file(std::string_view file_name);

// Installs the process's logging once, at start-up. With a crash-report client, error records
// also become crash-report events and warning and info records breadcrumbs.
base::Result<void> init_logging(spdlog::level::level_enum level, const LogEnvironment& env,
                                std::string_view logfile_name,
                                std::shared_ptr<crash_reporting::CrashReportClient> crash_client);

}  // namespace vorn
