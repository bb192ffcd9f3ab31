#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/channel_queue.h"
#include "base/fatal.h"
#include "ui/common/timers.h"

namespace vuvodo {

// The pointer's relation to one clickable thing, kept across frames.
struct MouseState {
  bool is_hovered = false;
  // From a left press inside until the next left release anywhere.
  bool is_clicked = false;
  // A delayed hover scheduled to begin at the deadline.
  std::optional<std::pair<TimerId, base::Deadline>> pending_hover;
};

// One view's shared handle to a `MouseState`; copies share it.
class MouseStateHandle {
 private:
  struct Shared {
    std::mutex mutex;
    std::atomic<std::thread::id> owner;
    MouseState state;
  };

 public:
  // Gives access to the state until it goes out of scope.
  class Access {
   public:
    MouseState* operator->() const { return &shared_->state; }
    MouseState& operator*() const { return shared_->state; }
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;
    ~Access() {
      shared_->owner.store(std::thread::id{});
      shared_->mutex.unlock();
    }

   private:
    friend class MouseStateHandle;
    explicit Access(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {
      // Locking again on the thread that holds the lock would wait forever.
      if (shared_->owner.load() == std::this_thread::get_id()) {
        base::fatal(
            "MouseStateHandle locked twice on one thread: a Hoverable was built inside the "
            "builder of another Hoverable on the same mouse state");
      }
      shared_->mutex.lock();
      shared_->owner.store(std::this_thread::get_id());
    }
    std::shared_ptr<Shared> shared_;
  };

  MouseStateHandle() : shared_(std::make_shared<Shared>()) {}

  Access lock() const { return Access(shared_); }

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace vuvodo
