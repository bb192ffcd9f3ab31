#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/elements/highlighted_link.h"
#include "base/channel.h"

namespace vorn::terminal {

// A path cut out of the grid around the pointer, not yet known to exist.
struct FileLinkCandidate {
  WithinModel<PointRange> range;
  std::string path;
  std::optional<uint64_t> line;
  std::optional<uint64_t> column;
};

// The first candidate, in order, that names an existing file under the working directory, or
// an existing folder when it carries no line; none once a candidate puts a line after a folder.
// Touches the filesystem.
std::optional<HighlightedLink> compute_file_link(const std::vector<FileLinkCandidate>& candidates,
                                                 const std::string& working_directory);

// What one search found, tagged with the request it answers.
struct FileLinkResult {
  uint64_t generation = 0;
  std::optional<HighlightedLink> link;
};

// Checks candidate paths on one thread of its own, named "Compute file paths", so the main
// thread never waits on the filesystem. At most one thread runs: a search asked for while one
// is running waits behind it, and only the newest waiting search is kept, so a hung filesystem
// holds one thread, not one per hover. Every search gets a new generation; a result whose
// generation is no longer the newest is stale and must be dropped.
class FileLinkWorker {
 public:
  // The name the thread would have; Linux keeps only its first 15 bytes.
  static constexpr const char* kThreadName = "Compute file paths";

  FileLinkWorker();
  FileLinkWorker(FileLinkWorker&&) = default;
  FileLinkWorker& operator=(FileLinkWorker&&) = default;
  // Never waits: a thread still in the filesystem finishes on its own and its result goes
  // nowhere.
  ~FileLinkWorker();

  // Returns the new generation.
  uint64_t search(std::vector<FileLinkCandidate> candidates, std::string working_directory);
  // Whatever is in flight becomes stale.
  void cancel() { ++generation_; }
  bool is_current(const FileLinkResult& result) const { return result.generation == generation_; }

  // The results, delivered to the main thread as a stream; taken once by the owner.
  base::Receiver<FileLinkResult> take_results() { return std::move(*results_); }

 private:
  struct Request {
    uint64_t generation = 0;
    std::vector<FileLinkCandidate> candidates;
    std::string working_directory;
  };
  struct Shared {
    explicit Shared(base::Sender<FileLinkResult> sender) : results(std::move(sender)) {}
    std::mutex mutex;
    std::optional<Request> waiting;
    bool running = false;
    base::Sender<FileLinkResult> results;
  };
  static void run(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
  std::optional<base::Receiver<FileLinkResult>> results_;
  uint64_t generation_ = 0;
};

}  // namespace vorn::terminal
