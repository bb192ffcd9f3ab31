#pragma once

#include <memory>
#include <utility>

#include "base/channel_queue.h"
#include "base/poll_context.h"

namespace base {

// The single receiving end of a `Sender` or `BoundedSender` channel. Dropping it closes the
// channel: later sends hand their values back.
template <typename T>
class Receiver {
 public:
  explicit Receiver(std::shared_ptr<ChannelQueue<T>> queue) : queue_(std::move(queue)) {}
  Receiver(Receiver&&) noexcept = default;
  Receiver& operator=(Receiver&& other) noexcept {
    if (this != &other) {
      release();
      queue_ = std::move(other.queue_);
    }
    return *this;
  }
  ~Receiver() { release(); }

  // Waits for the next value; `kClosed` once every sender is gone and the queue is drained.
  tl::expected<T, RecvError> recv() { return queue_->pop_waiting(std::nullopt); }
  tl::expected<T, RecvError> recv_until(Deadline deadline) { return queue_->pop_waiting(deadline); }
  tl::expected<T, RecvError> try_recv() { return queue_->try_pop(); }
  // The receiver as a stream: `kEmpty` means the context's waker will be called.
  tl::expected<T, RecvError> poll_next(PollContext& cx) { return queue_->poll(cx.waker()); }

 private:
  void release() {
    if (queue_) {
      queue_->drop_receiver();
      queue_.reset();
    }
  }

  std::shared_ptr<ChannelQueue<T>> queue_;
};

}  // namespace base
