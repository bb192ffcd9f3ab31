#include "base/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "base/crash_capture.h"
#include "base/logging.h"

namespace base {

void fatal(std::string_view message) {
  // On disk first: the crash-report client posts from a thread that the abort stops.
  write_crash_report(message);
  logger("base::fatal")->error("{}", message);
  spdlog::shutdown();
  // Also on stderr, unconditionally, so a crash is never silent whatever the log sink is.
  std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace base
