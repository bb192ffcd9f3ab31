#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <tl/expected.hpp>
#include <utility>
#include <vector>

#include "base/channel_queue.h"
#include "base/counted_handle.h"
#include "base/fatal.h"
#include "base/poll_context.h"
#include "base/recv_error.h"
#include "base/send_error.h"
#include "base/waker.h"

namespace base {

// What a broadcast does when its slowest receiver is `capacity` messages behind.
enum class Overflow {
  kWait,        // the sender waits until that receiver takes one
  kDropOldest,  // the oldest message is dropped; the receivers that missed it are told
};

struct BroadcastRecvError {
  RecvError reason;
  // kLagged: how many messages were dropped; the next receive returns the oldest one kept.
  std::uint64_t missed = 0;
};

template <typename T>
class BroadcastSender;
template <typename T>
class BroadcastSubscriber;
template <typename T>
class BroadcastReceiver;

// Messages are numbered in sending order; `slots_` holds those from `head_` to `tail_`, at most
// `capacity_`, and grows only as far as they need, since a broadcast of large values is mostly
// empty. Each slot counts the receivers that have yet to take it, which is the number of
// receivers whose cursor is at or before it, so counts only grow towards the tail and slots are
// freed from the head. Values are destroyed outside the lock, since a destructor may use the
// broadcast.
template <typename T>
class BroadcastState {
 public:
  BroadcastState(std::size_t capacity, Overflow overflow)
      : overflow_(overflow), capacity_(capacity) {}

 private:
  friend class BroadcastSender<T>;
  friend class BroadcastSubscriber<T>;
  friend class BroadcastReceiver<T>;

  struct Slot {
    std::optional<T> value;
    std::size_t pending = 0;
  };
  using Lock = std::unique_lock<std::mutex>;

  Slot& slot(std::uint64_t index) { return slots_[index - head_]; }
  bool full() const { return tail_ - head_ == capacity_; }
  bool no_one_listens() const { return subscribers_ == 0 && receivers_ == 0; }

  // Frees the slots every receiver has taken; their values go to `dead`.
  void free_taken(std::vector<T>& dead) {
    bool freed = false;
    while (head_ < tail_ && slot(head_).pending == 0) {
      Slot& s = slot(head_);
      if (s.value) {
        dead.push_back(std::move(*s.value));
      }
      slots_.pop_front();
      ++head_;
      freed = true;
    }
    if (freed) {
      writable_.notify_all();
    }
  }

  tl::expected<void, Unsent<T>> send(T value, bool may_wait) {
    std::vector<T> dead;
    Lock lock(mutex_);
    if (overflow_ == Overflow::kWait && may_wait) {
      writable_.wait(lock, [&] { return !full() || receivers_ == 0; });
    }
    if (no_one_listens()) {
      return tl::unexpected(Unsent<T>{SendError::kClosed, std::move(value)});
    }
    if (receivers_ == 0) {
      return {};  // subscribers that have not subscribed yet never see it
    }
    if (full()) {  // drop-oldest
      dead.push_back(std::move(*slot(head_).value));
      slots_.pop_front();
      ++head_;
    }
    slots_.push_back(Slot{std::move(value), receivers_});
    ++tail_;
    readable_.notify_all();
    std::vector<Waker> wakers = std::exchange(wakers_, {});
    lock.unlock();
    for (const Waker& waker : wakers) {
      waker.wake();
    }
    return {};
  }

  // Without `wait`, a `waker` is kept when nothing is there yet and called at the next send or
  // at the close.
  tl::expected<T, BroadcastRecvError> recv(std::uint64_t& cursor, bool wait,
                                           std::optional<Deadline> deadline,
                                           const Waker* waker = nullptr) {
    std::vector<T> dead;
    Lock lock(mutex_);
    auto ready = [&] { return cursor < tail_ || senders_ == 0; };
    if (wait && !deadline) {
      readable_.wait(lock, ready);
    } else if (wait && !readable_.wait_until(lock, *deadline, ready)) {
      return tl::unexpected(BroadcastRecvError{RecvError::kTimedOut});
    }
    // Also after waiting: a drop-oldest sender may have run past this cursor meanwhile.
    if (cursor < head_) {
      std::uint64_t missed = head_ - cursor;
      cursor = head_;
      return tl::unexpected(BroadcastRecvError{RecvError::kLagged, missed});
    }
    if (cursor == tail_) {
      if (waker != nullptr && senders_ != 0) {
        wakers_.push_back(*waker);
      }
      return tl::unexpected(
          BroadcastRecvError{senders_ == 0 ? RecvError::kClosed : RecvError::kEmpty});
    }
    Slot& s = slot(cursor++);
    // The last receiver to take a message gets the stored value itself.
    T value = --s.pending == 0 ? std::move(*s.value) : *s.value;
    free_taken(dead);
    return value;
  }

  void add_receiver_at(std::uint64_t cursor) {
    std::lock_guard lock(mutex_);
    ++receivers_;
    for (std::uint64_t i = std::max(cursor, head_); i < tail_; ++i) {
      ++slot(i).pending;
    }
  }

  void drop_receiver_at(std::uint64_t cursor) {
    std::vector<T> dead;
    std::lock_guard lock(mutex_);
    --receivers_;
    for (std::uint64_t i = std::max(cursor, head_); i < tail_; ++i) {
      --slot(i).pending;
    }
    free_taken(dead);
    writable_.notify_all();  // a waiting sender may now have no receiver left
  }

  std::uint64_t subscribe() {
    std::lock_guard lock(mutex_);
    ++receivers_;
    return tail_;
  }

  void add_subscriber() {
    std::lock_guard lock(mutex_);
    ++subscribers_;
  }
  void drop_subscriber() {
    std::lock_guard lock(mutex_);
    --subscribers_;
  }
  void add_sender() {
    std::lock_guard lock(mutex_);
    ++senders_;
  }
  void drop_sender() {
    std::vector<Waker> wakers;
    {
      std::lock_guard lock(mutex_);
      if (--senders_ == 0) {
        readable_.notify_all();
        wakers = std::exchange(wakers_, {});
      }
    }
    for (const Waker& waker : wakers) {
      waker.wake();
    }
  }

  const Overflow overflow_;
  std::mutex mutex_;
  std::condition_variable readable_;
  std::condition_variable writable_;
  const std::size_t capacity_;
  std::deque<Slot> slots_;
  std::uint64_t head_ = 0;
  std::uint64_t tail_ = 0;
  std::size_t senders_ = 1;
  std::size_t subscribers_ = 1;
  std::size_t receivers_ = 0;
  // Of receivers polled as streams that found nothing; each is called once.
  std::vector<Waker> wakers_;
};

// The sending end of a broadcast; copies are further senders. A send reaches every receiver
// that exists at the time; it fails (`kClosed`) once no subscriber and no receiver is left.
template <typename T>
class BroadcastSender : public CountedHandle<BroadcastState<T>, &BroadcastState<T>::add_sender,
                                             &BroadcastState<T>::drop_sender> {
 public:
  using BroadcastSender::CountedHandle::CountedHandle;

  // With `Overflow::kWait`, waits while the slowest receiver is `capacity` messages behind.
  tl::expected<void, Unsent<T>> send(T value) const {
    return this->state().send(std::move(value), true);
  }
  // Never waits: on a full broadcast the oldest message goes, whatever the overflow mode, and
  // the receivers that missed it skip to the newer ones.
  tl::expected<void, Unsent<T>> send_without_waiting(T value) const {
    return this->state().send(std::move(value), false);
  }
};

// A read position in a broadcast. It takes every message sent after it was made, in order,
// and holds each one until it has taken it. A copy starts at the same position.
template <typename T>
class BroadcastReceiver {
 public:
  BroadcastReceiver(std::shared_ptr<BroadcastState<T>> state, std::uint64_t cursor)
      : state_(std::move(state)), cursor_(cursor) {}
  BroadcastReceiver(const BroadcastReceiver& other) : state_(other.state_), cursor_(other.cursor_) {
    state_->add_receiver_at(cursor_);
  }
  BroadcastReceiver(BroadcastReceiver&& other) noexcept
      : state_(std::move(other.state_)), cursor_(other.cursor_) {}
  BroadcastReceiver& operator=(BroadcastReceiver other) noexcept {
    std::swap(state_, other.state_);
    std::swap(cursor_, other.cursor_);
    return *this;
  }
  ~BroadcastReceiver() {
    if (state_) {
      state_->drop_receiver_at(cursor_);
    }
  }

  // Waits for the next message; `kClosed` once every sender is gone and all is taken.
  tl::expected<T, BroadcastRecvError> recv() { return state_->recv(cursor_, true, std::nullopt); }
  tl::expected<T, BroadcastRecvError> recv_until(Deadline deadline) {
    return state_->recv(cursor_, true, deadline);
  }
  tl::expected<T, BroadcastRecvError> try_recv() {
    return state_->recv(cursor_, false, std::nullopt);
  }
  // The receiver as a stream; messages a drop-oldest sender ran past are skipped.
  tl::expected<T, RecvError> poll_next(PollContext& cx) {
    for (;;) {
      auto taken = state_->recv(cursor_, false, std::nullopt, &cx.waker());
      if (taken) {
        return std::move(*taken);
      }
      if (taken.error().reason != RecvError::kLagged) {
        return tl::unexpected(taken.error().reason);
      }
    }
  }

 private:
  std::shared_ptr<BroadcastState<T>> state_;
  std::uint64_t cursor_;
};

// A receiving-side handle without a read position: it keeps the broadcast open and holds no
// message back; `subscribe` makes a receiver that takes every message sent from then on.
template <typename T>
class BroadcastSubscriber
    : public CountedHandle<BroadcastState<T>, &BroadcastState<T>::add_subscriber,
                           &BroadcastState<T>::drop_subscriber> {
 public:
  using BroadcastSubscriber::CountedHandle::CountedHandle;

  BroadcastReceiver<T> subscribe() const {
    return BroadcastReceiver<T>(this->shared_state(), this->state().subscribe());
  }
};

template <typename T>
std::pair<BroadcastSender<T>, BroadcastSubscriber<T>> make_broadcast(std::size_t capacity,
                                                                     Overflow overflow) {
  if (capacity == 0) {
    fatal("A broadcast needs room for at least one message");
  }
  auto state = std::make_shared<BroadcastState<T>>(capacity, overflow);
  return {BroadcastSender<T>(state), BroadcastSubscriber<T>(state)};
}

}  // namespace base
