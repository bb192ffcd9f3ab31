#pragma once

#include <memory>
#include <utility>

#include "base/error.h"
#include "base/timer_queue.h"
#include "base/unique_function.h"
#include "base/waker.h"
#include "ui/platform/dispatch_delegate.h"

namespace vuvodo {

inline constexpr const char* kNotOnMainThread = "constructed off of the main thread";

// The main-thread executor: runs work on later turns of the platform's main queue, never inside
// the call that hands it over.
class Foreground {
 public:
  // Fails with kNotOnMainThread off the main thread.
  static base::Result<std::shared_ptr<Foreground>> create(
      std::shared_ptr<platform::DispatchDelegate> dispatcher);

  const std::shared_ptr<platform::DispatchDelegate>& dispatcher() const { return dispatcher_; }

  void post(base::UniqueFunction<void()> task) const {
    dispatcher_->run_on_main_thread(std::move(task));
  }

  // The main loop's timers; their callbacks run on the main thread.
  base::TimerQueue& timers() const { return dispatcher_->main_thread_timers(); }

  // A waker, for any thread, that posts `run` to the main queue each time it is woken. Once the
  // platform is gone it does nothing.
  template <typename Run>
  base::Waker waker(Run run) const {
    return base::Waker([dispatcher = std::weak_ptr(dispatcher_), run = std::move(run)] {
      if (auto alive = dispatcher.lock()) {
        alive->run_on_main_thread(run);
      }
    });
  }

 private:
  explicit Foreground(std::shared_ptr<platform::DispatchDelegate> dispatcher)
      : dispatcher_(std::move(dispatcher)) {}

  std::shared_ptr<platform::DispatchDelegate> dispatcher_;
};

}  // namespace vuvodo
