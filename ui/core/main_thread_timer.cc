#include "ui/core/main_thread_timer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace vuvodo {

struct MainThreadTimer::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::atomic<bool> cancelled{false};
  // Touched only on the main thread.
  base::UniqueFunction<void()> fire;
};

MainThreadTimer::MainThreadTimer(std::shared_ptr<platform::DispatchDelegate> dispatcher,
                                 std::chrono::steady_clock::time_point deadline,
                                 base::UniqueFunction<void()> fire)
    : state_(std::make_shared<State>()) {
  state_->fire = std::move(fire);
  sleeper_ = std::thread([state = state_, dispatcher = std::move(dispatcher), deadline] {
    {
      std::unique_lock lock(state->mutex);
      state->wake.wait_until(lock, deadline, [&] { return state->cancelled.load(); });
    }
    if (state->cancelled) {
      return;
    }
    dispatcher->run_on_main_thread([state] {
      if (!state->cancelled && state->fire) {
        auto fire = std::move(state->fire);
        fire();
      }
    });
  });
}

MainThreadTimer::~MainThreadTimer() {
  {
    std::lock_guard lock(state_->mutex);
    state_->cancelled = true;
  }
  state_->wake.notify_all();
  sleeper_.join();
}

}  // namespace vuvodo
