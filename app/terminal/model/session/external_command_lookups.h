#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "base/unique_function.h"

namespace vorn::terminal {

// The lookups of sessions' executables, each on a thread of its own. When the program ends, every
// lookup still running is asked to stop and is joined, so none runs on into the exit (where it
// would use what the exit destroys, and hold memory the leak checker then reports).
class ExternalCommandLookups {
 public:
  // The program's one set; it goes at the exit.
  static ExternalCommandLookups& shared();

  ExternalCommandLookups() = default;
  ExternalCommandLookups(const ExternalCommandLookups&) = delete;
  ExternalCommandLookups& operator=(const ExternalCommandLookups&) = delete;
  // Asks every lookup to stop and waits for each.
  ~ExternalCommandLookups() = default;

  // Runs `lookup` on a new thread named "External Command Resolver"; its token says when to
  // stop. Throws std::system_error when no thread can start.
  void start(base::UniqueFunction<void(std::stop_token)> lookup);

 private:
  struct Lookup {
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread;
  };

  std::mutex mutex_;
  // Joined when they are dropped: those that have ended go whenever another one starts.
  std::list<Lookup> lookups_;
};

}  // namespace vorn::terminal
