#include "app/services/logging/init_logging.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "app/services/logging/crash_report_sink.h"
#include "base/logging.h"
#include "base/private_files.h"

namespace vorn {

namespace {

// A level named by the user; a name spdlog does not know is reported and left out, as spdlog
// would read it as "off" and silence the log.
std::optional<spdlog::level::level_enum> level_named(const char* name) {
  if (name == nullptr || *name == '\0') return std::nullopt;
  const spdlog::level::level_enum level = spdlog::level::from_str(name);
  if (level == spdlog::level::off && std::string_view(name) != "off") {
    std::fprintf(stderr, "VORN_LOG: unknown level \"%s\", ignored\n", name);
    return std::nullopt;
  }
  return level;
}

}  // namespace

LogEnvironment LogEnvironment::of_process() {
  return LogEnvironment{
      .stdout_is_tty = ::isatty(STDOUT_FILENO) == 1,
      .in_ci = std::getenv("CI") != nullptr,
      .in_integration = std::getenv("VORN_INTEGRATION") != nullptr,
      .level = level_named(std::getenv("VORN_LOG")),
  };
}

base::Result<std::filesystem::path> create_log_file(std::string_view file_name) {
  auto state_home = base::xdg_directory("XDG_STATE_HOME", ".local/state");
  if (!state_home) {
    return base::make_error("could not locate home directory in order to create a log file");
  }
  const auto dir = *state_home / "vorn";
  if (auto made = base::create_private_directory(dir); !made) {
    return tl::unexpected(std::move(made.error()));
  }
  const auto file = dir / file_name;
  if (auto made = base::create_private_file(file); !made) {
    return tl::unexpected(std::move(made.error()));
  }
  return file;
}

base::Result<void> init_logging(spdlog::level::level_enum level, const LogEnvironment& env,
                                std::string_view logfile_name,
                                std::shared_ptr<crash_reporting::CrashReportClient> crash_client) {
  const bool use_file = use_log_file(env);
  fmt::print("stdout is a tty {}, in CI {}.  using logfile: {}\n", env.stdout_is_tty, env.in_ci,
             use_file);
  std::fflush(stdout);
  base::LogOptions options{.level = env.level.value_or(level)};
  if (use_file) {
    auto file = create_log_file(logfile_name);
    if (!file) {
      return tl::unexpected(std::move(file.error()));
    }
    options.file_path = file->string();
  }
  if (crash_client) {
    options.observers.push_back(
        std::make_shared<crash_reporting::CrashReportSink>(std::move(crash_client)));
  }
  try {
    base::init_logging(options);
  } catch (const spdlog::spdlog_ex& e) {
    return base::make_error(e.what());
  }
  return {};
}

}  // namespace vorn
