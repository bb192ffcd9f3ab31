#pragma once

// The stacks of a running program's threads, for the message of a test that gives up on it.

#include <sys/types.h>

#include <chrono>
#include <string>

#include "base/subprocess.h"

namespace vorn::e2e {

// Each thread's backtrace in process `pid`, as gdb shows it, or what gdb said when it could not.
inline std::string thread_stacks(pid_t pid) {
  base::ProcessOptions options;
  // Reading the sanitizer build's debug sections takes a while on a busy machine.
  options.timeout = std::chrono::seconds(120);
  auto shown = base::run_process(
      {"gdb", "-p", std::to_string(pid), "-batch", "-nx", "-ex", "thread apply all bt"}, options);
  if (!shown) return "its threads could not be shown: " + shown.error().to_string() + "\n";
  // What gdb could not attach to or read it says on stderr, and it may still exit with 0.
  return "its threads, as gdb shows them:\n" + shown->stdout_bytes + shown->stderr_bytes;
}

}  // namespace vorn::e2e
