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

#include "base/counted_handle.h"
#include "base/recv_error.h"
#include "base/send_error.h"
#include "base/waker.h"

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
    Waker waker;
    {
      std::lock_guard lock(mutex_);
      if (--senders_ == 0) {
        readable_.notify_all();
        waker = std::exchange(waker_, {});
      }
    }
    waker.wake();
  }
  void drop_receiver() {
    std::deque<T> unread;
    Waker waker;
    {
      std::lock_guard lock(mutex_);
      receiver_alive_ = false;
      unread.swap(queue_);
      waker = std::exchange(waker_, {});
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
    Waker waker = std::exchange(waker_, {});
    lock.unlock();
    waker.wake();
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

  // As `try_pop`; finding nothing while senders remain, it keeps `waker` and calls it once at
  // the next value or at the close.
  tl::expected<T, RecvError> poll(const Waker& waker) {
    std::unique_lock lock(mutex_);
    auto taken = take(lock);
    if (!taken && taken.error() == RecvError::kEmpty) {
      waker_ = waker;
    }
    return taken;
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
  Waker waker_;
};

// The sending side's handle: copies are further senders; when the last one goes the receiver
// is told the channel is closed.
template <typename T>
using SenderHandle =
    CountedHandle<ChannelQueue<T>, &ChannelQueue<T>::add_sender, &ChannelQueue<T>::drop_sender>;

}  // namespace base
