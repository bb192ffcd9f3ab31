#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "base/unique_function.h"
#include "ui/platform/dispatch_delegate.h"

namespace vuvodo {

// Runs a callback on the main thread once a deadline has passed, unless the timer is dropped
// first. Dropping it cancels: a callback already on its way to the main queue does not run.
class MainThreadTimer {
 public:
  MainThreadTimer(std::shared_ptr<platform::DispatchDelegate> dispatcher,
                  std::chrono::steady_clock::time_point deadline,
                  base::UniqueFunction<void()> fire);
  MainThreadTimer(const MainThreadTimer&) = delete;
  MainThreadTimer& operator=(const MainThreadTimer&) = delete;
  ~MainThreadTimer();

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::thread sleeper_;
};

}  // namespace vuvodo
