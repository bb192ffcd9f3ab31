#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace vuvodo::assets {

// Fetches pictures into local files on a thread of its own, so no caller waits for the network.
// Only a successful (2xx) body within the size bound is kept: it is written to a temporary file
// beside the target and renamed over it once complete, so a partial file is never seen.
class Downloads {
 public:
  struct Options {
    std::chrono::milliseconds timeout{30'000};
    std::size_t max_bytes = 64u << 20;
  };

  Downloads() : Downloads(Options{}) {}
  explicit Downloads(Options options);
  // Abandons a transfer in flight.
  ~Downloads();
  Downloads(const Downloads&) = delete;
  Downloads& operator=(const Downloads&) = delete;

  // Queues a fetch of an http or https `url` into `path`; a fetch already queued or running for
  // `path` is not repeated. Returns at once.
  void fetch(std::string url, std::filesystem::path path);
  // Waits until nothing is queued or running; false when `timeout` passed first.
  bool wait_until_idle(std::chrono::milliseconds timeout);

 private:
  void run(std::stop_token stop);

  Options options_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::pair<std::string, std::filesystem::path>> queue_;
  std::set<std::filesystem::path> pending_;
  std::jthread worker_;
};

}  // namespace vuvodo::assets
