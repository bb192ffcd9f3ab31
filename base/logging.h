#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

namespace base {

// The logger of one target (a module path such as "vorn::terminal::model"), created on
// first use with the sinks chosen by `init_logging`. Until then records are dropped.
std::shared_ptr<spdlog::logger> logger(std::string_view target);

struct LogOptions {
  // Empty: log to the terminal, errors to stderr and the rest to stdout. Otherwise the file to
  // append to (0600), rotated once it holds `max_file_bytes`, keeping `max_rotated_files`.
  std::string file_path = {};
  std::size_t max_file_bytes = 10 * 1024 * 1024;
  std::size_t max_rotated_files = 2;
  spdlog::level::level_enum level = spdlog::level::info;
  // Further sinks that see every record, such as the crash reporter's.
  std::vector<spdlog::sink_ptr> observers = {};
};

// Chooses where every logger writes; loggers made before the call are moved over too. Records
// read "14:03:07 [INFO] message" (UTC), with secrets masked (see `scrub_log_text`).
void init_logging(const LogOptions& options);

// The record formatter of `init_logging`, with the level name marked for colour.
std::unique_ptr<spdlog::formatter> record_formatter();

}  // namespace base
