#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace base {

// One settled change: a path that has been quiet for the watcher's delay.
struct FileEvent {
  enum class Kind { kCreate, kWrite, kMetadata, kRemove, kRename, kRescan, kError };
  Kind kind;
  // kRename: the old path, then the new one. kRescan: none. kError: at most one.
  std::vector<std::filesystem::path> paths;
  std::optional<std::string> error;
};

// Watches directory trees through inotify on a thread of its own and reports each path once it
// has seen no change for `delay`; a burst of changes to one path gives one event. Folders made
// inside a watched tree are watched too. A move inside the watched trees is one rename event.
class FileWatcher {
 public:
  using Callback = std::function<void(FileEvent)>;

  // `on_event` runs on the watcher's thread, named `thread_name`, one event at a time.
  static Result<std::unique_ptr<FileWatcher>> create(std::chrono::milliseconds delay,
                                                     std::string thread_name, Callback on_event);
  ~FileWatcher();
  FileWatcher(const FileWatcher&) = delete;
  FileWatcher& operator=(const FileWatcher&) = delete;

  // Watches `dir` and every folder below it; fails when `dir` is not a readable folder.
  Result<void> watch_recursive(const std::filesystem::path& dir);

  struct State;
  explicit FileWatcher(std::unique_ptr<State> state);

 private:
  std::unique_ptr<State> state_;
};

}  // namespace base
