#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

namespace base {

// The logger of one target (a module path such as "vorn::terminal::model"), created on
// first use with the sinks chosen by `init_logging`.
std::shared_ptr<spdlog::logger> logger(std::string_view target);

struct LogOptions {
  // Empty: log to the terminal (stderr). Otherwise the file to append to.
  std::string file_path;
  spdlog::level::level_enum level = spdlog::level::info;
};

// Chooses where every logger writes; loggers made before the call are moved over too.
void init_logging(const LogOptions& options);

}  // namespace base
