#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace base {

class ProcessProgress;
class StopSignal;

struct ProcessOptions {
  // Where the program runs; the caller's directory when absent.
  std::optional<std::string> working_directory;
  // Variables set on top of the inherited environment.
  std::vector<std::pair<std::string, std::string>> environment;
  // After this the program and everything it started are killed and the run fails.
  std::chrono::milliseconds timeout{10'000};
  // Once stdout and stderr together hold more than this, the program and everything it
  // started are killed and the run fails.
  std::optional<size_t> max_output_bytes;
  // Kept up to date while the program runs, for a caller on another thread.
  std::shared_ptr<ProcessProgress> progress;
  // Once raised, the program and everything it started are killed and the run fails.
  std::shared_ptr<const StopSignal> stop;
  // When the program ends, whatever it left running in its process group is killed too.
  bool kill_group_at_exit = false;
};

struct ProcessOutput {
  // The exit code; absent when a signal ended the program.
  std::optional<int> exit_code;
  std::string stdout_bytes;
  std::string stderr_bytes;

  bool succeeded() const { return exit_code == 0; }
};

// Runs `argv` (argv[0] looked up on the caller's PATH) to completion without a shell: stdin is
// /dev/null, stdout and stderr are collected together as they come. Blocks the calling thread.
Result<ProcessOutput> run_process(const std::vector<std::string>& argv,
                                  const ProcessOptions& options = {});

}  // namespace base
