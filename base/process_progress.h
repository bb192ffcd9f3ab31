#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string_view>

#include "base/subprocess.h"

namespace base {

// What a program that `run_process` runs has done so far, for another thread that gives up
// waiting for it before it ends: its pid while it runs, and what it has written until now.
class ProcessProgress {
 public:
  // Absent before the program has started and once it has ended and been collected, so the
  // pid of another process is never given out.
  std::optional<pid_t> running_pid() const;
  // Its stdout and stderr until now; no exit code.
  ProcessOutput output() const;

  // Told by `run_process` as the program starts, writes and ends.
  void started(pid_t pid);
  void wrote(std::string_view stdout_bytes, std::string_view stderr_bytes);
  void ended();

 private:
  mutable std::mutex mutex_;
  std::optional<pid_t> pid_;
  ProcessOutput output_;
};

}  // namespace base
