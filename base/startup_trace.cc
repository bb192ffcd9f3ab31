#include "base/startup_trace.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "base/logging.h"

namespace base::startup_trace {
namespace {

using std::chrono::milliseconds;

milliseconds since_boot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return milliseconds(static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000);
}

// The kernel's record of when this process began, in clock ticks since boot (field 22 of
// /proc/self/stat); the first mark's own time when it cannot be read.
milliseconds process_start() {
  std::ifstream stat("/proc/self/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), {});
  const auto name_end = line.rfind(')');
  if (name_end == std::string::npos || name_end + 2 > line.size()) return since_boot();
  // After the name come the state (field 3) and on; the start time is field 22.
  std::istringstream fields(line.substr(name_end + 2));
  std::string field;
  for (int index = 3; index < 22 && fields >> field; ++index) {
  }
  long long ticks = 0;
  if (!(fields >> ticks)) return since_boot();
  return milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

struct Trace {
  std::mutex mutex;
  milliseconds start = process_start();
  std::vector<Step> steps;
  bool finished = false;
};

Trace& trace() {
  static Trace instance;
  return instance;
}

bool append(Trace& t, std::string_view step) {
  if (t.finished) return false;
  t.steps.push_back(Step{std::string(step), since_boot() - t.start});
  return true;
}

}  // namespace

void mark(std::string_view step) {
  Trace& t = trace();
  std::lock_guard lock(t.mutex);
  append(t, step);
}

std::vector<Step> steps() {
  Trace& t = trace();
  std::lock_guard lock(t.mutex);
  return t.steps;
}

void finish(std::string_view step) {
  Trace& t = trace();
  std::vector<Step> written;
  {
    std::lock_guard lock(t.mutex);
    if (!append(t, step)) return;
    t.finished = true;
    written = t.steps;
  }
  const auto log = logger("vorn::startup");
  milliseconds previous{0};
  for (const Step& s : written) {
    log->debug("start-up {:>5} ms (+{} ms): {}", s.since_exec.count(),
               (s.since_exec - previous).count(), s.name);
    previous = s.since_exec;
  }
}

}  // namespace base::startup_trace
