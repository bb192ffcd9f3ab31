#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <tl/expected.hpp>

#include "base/recv_error.h"
#include "base/send_error.h"

namespace base {

using Deadline = std::chrono::steady_clock::time_point;

// The shared state of one point-to-point channel: a FIFO queue with an optional bound, the
// number of sending handles and whether the receiver still exists. Reached only through
// `Sender`, `BoundedSender` and `Receiver`.
template <typename T>
class ChannelQueue {
 public:
  // `capacity` 0: unbounded.
  explicit ChannelQueue(std::size_t capacity) : capacity_(capacity) {}

  void add_sender() {
    std::lock_guard lock(mutex_);
    ++senders_;
  }
  void drop_sender() {
    std::lock_guard lock(mutex_);
    if (--senders_ == 0) {
      readable_.notify_all();
    }
  }
  void drop_receiver() {
    std::deque<T> unread;
    {
      std::lock_guard lock(mutex_);
      receiver_alive_ = false;
      unread.swap(queue_);
      writable_.notify_all();
    }
    // `unread` is destroyed outside the lock: a value's destructor may use the channel.
  }

  // With `wait`, a bounded queue waits for room; without it a full queue refuses the value.
  tl::expected<void, Unsent<T>> push(T value, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) {
      writable_.wait(lock, [&] { return !receiver_alive_ || !full(); });
    }
    if (!receiver_alive_ || full()) {
      SendError reason = receiver_alive_ ? SendError::kFull : SendError::kClosed;
      return tl::unexpected(Unsent<T>{reason, std::move(value)});
    }
    queue_.push_back(std::move(value));
    readable_.notify_one();
    return {};
  }

  // Waits until a value comes, every sender is gone or `deadline` (if any) passes.
  tl::expected<T, RecvError> pop_waiting(std::optional<Deadline> deadline) {
    std::unique_lock lock(mutex_);
    auto ready = [&] { return !queue_.empty() || senders_ == 0; };
    if (!deadline) {
      readable_.wait(lock, ready);
    } else if (!readable_.wait_until(lock, *deadline, ready)) {
      return tl::unexpected(RecvError::kTimedOut);
    }
    return take(lock);
  }

  tl::expected<T, RecvError> try_pop() {
    std::unique_lock lock(mutex_);
    return take(lock);
  }

 private:
  bool full() const { return capacity_ != 0 && queue_.size() >= capacity_; }

  tl::expected<T, RecvError> take(std::unique_lock<std::mutex>&) {
    if (queue_.empty()) {
      return tl::unexpected(senders_ == 0 ? RecvError::kClosed : RecvError::kEmpty);
    }
    T value = std::move(queue_.front());
    queue_.pop_front();
    writable_.notify_one();
    return value;
  }

  const std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable readable_;
  std::condition_variable writable_;
  std::deque<T> queue_;
  std::size_t senders_ = 1;
  bool receiver_alive_ = true;
};

// A counted handle on the sending side: copying it adds a sender, dropping the last one closes
// the channel for the receiver.
template <typename T>
class SenderHandle {
 public:
  explicit SenderHandle(std::shared_ptr<ChannelQueue<T>> queue) : queue_(std::move(queue)) {}
  SenderHandle(const SenderHandle& other) : queue_(other.queue_) { queue_->add_sender(); }
  SenderHandle(SenderHandle&&) noexcept = default;
  SenderHandle& operator=(SenderHandle other) noexcept {
    std::swap(queue_, other.queue_);
    return *this;
  }
  ~SenderHandle() {
    if (queue_) {
      queue_->drop_sender();
    }
  }

 protected:
  ChannelQueue<T>& queue() const { return *queue_; }

 private:
  std::shared_ptr<ChannelQueue<T>> queue_;
};

}  // namespace base
