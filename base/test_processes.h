#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/read_file.h"
#include "base/test_wait.h"

namespace base {

// For tests: whether a process has gone: no entry, or a zombie left for its new parent to reap.
inline bool process_gone(pid_t pid) {
  const auto stat = read_file("/proc/" + std::to_string(pid) + "/stat", 4096);
  if (!stat) return true;
  const size_t close = stat->rfind(')');
  return close != std::string::npos && close + 2 < stat->size() && (*stat)[close + 2] == 'Z';
}

// Waits a little for a killed process to go, as its new parent reaps it.
inline bool process_goes(pid_t pid) {
  return wait_until([&] { return process_gone(pid); }, std::chrono::seconds(2));
}

// The pid a test's script wrote (`echo $! > file`); none while the file holds none.
inline std::optional<pid_t> pid_in(const std::string& file) {
  const auto text = read_file(file, 64);
  if (!text) return std::nullopt;
  const int pid = std::atoi(text->c_str());
  if (pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

}  // namespace base
