#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "base/unique_function.h"

namespace vorn::terminal {

// The work that waits on a child process of a session (ssh, a shell's listing of its
// executables), each on a thread of its own, never one of the shared pool's. When the program
// ends, every one still running is asked to stop and is joined, so none runs on into the exit
// (where it would use what the exit destroys, and hold memory the leak checker then reports).
class WaitingThreads {
 public:
  // The program's one set; it goes at the exit.
  static WaitingThreads& shared();

  WaitingThreads() = default;
  WaitingThreads(const WaitingThreads&) = delete;
  WaitingThreads& operator=(const WaitingThreads&) = delete;
  // Asks every one to stop and waits for each.
  ~WaitingThreads() = default;

  // Runs `work` on a new thread called `thread_name`; its token says when to stop. Throws
  // std::system_error when no thread can start.
  void start(const char* thread_name, base::UniqueFunction<void(std::stop_token)> work);

 private:
  struct Waiting {
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread;
  };

  std::mutex mutex_;
  // Joined when they are dropped: those that have ended go whenever another one starts.
  std::list<Waiting> threads_;
};

}  // namespace vorn::terminal
