/*
 * Keeps a running program's pid and collected output under one mutex, so one thread can report
 * progress while another reads copies of it.
 */
#include "base/process_progress.h"

namespace base {

std::optional<pid_t> ProcessProgress::running_pid() const {
  std::lock_guard lock(mutex_);
  return pid_;
}

ProcessOutput ProcessProgress::output() const {
  std::lock_guard lock(mutex_);
  return output_;
}

void ProcessProgress::started(pid_t pid) {
  std::lock_guard lock(mutex_);
  pid_ = pid;
}

void ProcessProgress::wrote(std::string_view stdout_bytes, std::string_view stderr_bytes) {
  std::lock_guard lock(mutex_);
  output_.stdout_bytes.append(stdout_bytes);
  output_.stderr_bytes.append(stderr_bytes);
}

// Only the pid goes; the collected output stays readable.
void ProcessProgress::ended() {
  std::lock_guard lock(mutex_);
  pid_.reset();
}

}  // namespace base
