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
// the newest value is kept. Sending after the receiver is gone does nothing.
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
  // The receiving end as a stream. It holds the slot weakly, so the waker it leaves there
  // never keeps itself alive; it ends once the receiver has gone.
  class Stream {
   public:
    tl::expected<T, base::RecvError> poll_next(base::PollContext& cx) {
      auto slot = slot_.lock();
      if (!slot) return tl::unexpected(base::RecvError::kClosed);
      std::lock_guard lock(slot->mutex);
      if (!slot->value) {
        slot->waker = cx.waker();
        return tl::unexpected(base::RecvError::kEmpty);
      }
      return *std::exchange(slot->value, std::nullopt);
    }

   private:
    friend class LatestValue;
    explicit Stream(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
    std::weak_ptr<Slot> slot_;
  };
  Stream stream() const { return Stream(slot_); }

 private:
  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace vorn::terminal
