#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/engine_dir_entry.h"
#include "base/error.h"
#include "base/stop_signal.h"
#include "base/subprocess.h"

namespace vorn::completion {

// Bounds of one helper command run in a session.
struct CommandLimits {
  std::chrono::milliseconds timeout;
  // Past this much output the run is cut and fails.
  std::optional<size_t> max_output_bytes = {};
  // Once raised, the command is killed and the run fails.
  std::shared_ptr<const base::StopSignal> stop = {};

  // Options that hold a local process to these bounds.
  base::ProcessOptions process_options() const {
    base::ProcessOptions options;
    options.timeout = timeout;
    options.max_output_bytes = max_output_bytes;
    options.stop = stop;
    return options;
  }
};

// What completion needs of a shell session: running a helper command and listing a directory
// on the session's host. Both block until done: call them off the main thread.
class SessionExt {
 public:
  virtual ~SessionExt() = default;

  virtual base::Result<base::ProcessOutput> execute_command(std::string_view command,
                                                            const std::string& working_directory,
                                                            const CommandLimits& limits) const = 0;
  virtual std::optional<std::vector<completer::EngineDirEntry>> list_files(
      std::string_view directory) const = 0;
};

}  // namespace vorn::completion
