#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <tl/expected.hpp>
#include <utility>

#include "base/poll_context.h"
#include "base/recv_error.h"
#include "base/waker.h"

namespace vorn::terminal {

// A one-slot channel for state: a send replaces what the receiver has not taken yet, so only
// the newest value is kept. Sending after the receiver is gone does nothing. The receiver may
// also poll it as a stream, which never ends.
template <typename T>
class LatestValue {
  struct Slot {
    std::mutex mutex;
    std::optional<T> value;
    base::Waker waker;
  };

 public:
  class Sender {
   public:
    void send(T value) const {
      if (auto slot = slot_.lock()) {
        base::Waker waker;
        {
          std::lock_guard lock(slot->mutex);
          slot->value = std::move(value);
          waker = std::exchange(slot->waker, {});
        }
        waker.wake();
      }
    }

   private:
    friend class LatestValue;
    explicit Sender(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
    std::weak_ptr<Slot> slot_;
  };

  Sender sender() const { return Sender(slot_); }
  // The newest value not yet taken.
  std::optional<T> take() {
    std::lock_guard lock(slot_->mutex);
    return std::exchange(slot_->value, std::nullopt);
  }
  tl::expected<T, base::RecvError> poll_next(base::PollContext& cx) {
    std::lock_guard lock(slot_->mutex);
    if (!slot_->value) {
      slot_->waker = cx.waker();
      return tl::unexpected(base::RecvError::kEmpty);
    }
    return *std::exchange(slot_->value, std::nullopt);
  }

 private:
  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace vorn::terminal
