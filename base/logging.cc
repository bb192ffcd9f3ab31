#include "base/logging.h"

#include <mutex>
#include <vector>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace base {
namespace {

struct LoggingState {
  std::mutex mutex;
  std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  spdlog::level::level_enum level = spdlog::level::info;
};

LoggingState& state() {
  static LoggingState* s = new LoggingState();  // never destroyed: loggers outlive statics
  return *s;
}

void configure(spdlog::logger& logger, const LoggingState& s) {
  logger.sinks() = s.sinks;
  logger.set_level(s.level);
  logger.set_pattern("%H:%M:%S [%l] %n: %v");
}

}  // namespace

std::shared_ptr<spdlog::logger> logger(std::string_view target) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::string name(target);
  if (auto existing = spdlog::get(name)) {
    return existing;
  }
  auto created = std::make_shared<spdlog::logger>(name);
  configure(*created, s);
  spdlog::register_logger(created);
  return created;
}

void init_logging(const LogOptions& options) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (options.file_path.empty()) {
    s.sinks = {std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  } else {
    s.sinks = {std::make_shared<spdlog::sinks::basic_file_sink_mt>(options.file_path)};
  }
  s.level = options.level;
  spdlog::apply_all([&](const std::shared_ptr<spdlog::logger>& l) { configure(*l, s); });
}

}  // namespace base
