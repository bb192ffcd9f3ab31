#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "base/broadcast.h"
#include "ui/core/spawn.h"

namespace vorn::watch {

// What a subscription receives for every change: the whole value after it and before it.
template <typename T>
struct ValueChange {
  T next;
  T previous;
};

// Room for changes not yet taken by the slowest subscription; a publication beyond it waits.
inline constexpr std::size_t kChangeQueueCapacity = 1000;

template <typename T>
struct SharedValue {
  explicit SharedValue(T initial) : value(std::move(initial)) {}
  std::shared_mutex mutex;
  T value;
};

// Logs that a change was stored but nobody could be told of it.
void log_update_failure();

// Changes the shared value. Copies are further senders.
template <typename T>
class Sender {
 public:
  Sender(std::shared_ptr<SharedValue<T>> value, base::BroadcastSender<ValueChange<T>> changes)
      : value_(std::move(value)), changes_(std::move(changes)) {}

  // Applies `change` to a copy of the value under the write lock, stores the result, then
  // announces (next, previous) to every subscription. Only subscriptions hold changes back: when
  // one is `kChangeQueueCapacity` changes behind, the announcement waits for it without the lock.
  // Subscriptions are drained on the main thread, so the main thread uses
  // `update_without_waiting` instead.
  template <typename Change>
  requires std::invocable<Change&, T&>
  void update(Change&& change) const {
    if (!changes_.send(apply(change))) {
      log_update_failure();
    }
  }

  // As `update`, but a subscription that is `kChangeQueueCapacity` changes behind loses its
  // oldest changes instead of holding the caller: it skips ahead to the newest ones.
  template <typename Change>
  requires std::invocable<Change&, T&>
  void update_without_waiting(Change&& change) const {
    if (!changes_.send_without_waiting(apply(change))) {
      log_update_failure();
    }
  }

 private:
  template <typename Change>
  ValueChange<T> apply(Change& change) const {
    std::unique_lock lock(value_->mutex);
    T next = value_->value;
    T previous = next;
    change(next);
    value_->value = next;
    return {std::move(next), std::move(previous)};
  }

  std::shared_ptr<SharedValue<T>> value_;
  base::BroadcastSender<ValueChange<T>> changes_;
};

// Reads the shared value. A receiver holds no place in the change queue, so one that is only
// read never holds a sender back; `subscribe` makes a subscription that takes every later change.
// The channel closes when every receiver and subscription is gone.
template <typename T>
class Receiver {
 public:
  Receiver(std::shared_ptr<SharedValue<T>> value, base::BroadcastSubscriber<ValueChange<T>> changes)
      : value_(std::move(value)), changes_(std::move(changes)) {}

  // A copy of the current value; holds the read lock only for the copy.
  T read() const {
    std::shared_lock lock(value_->mutex);
    return value_->value;
  }

  // `look(value)` under the read lock: reads a field without copying the whole value.
  template <typename F>
  decltype(auto) read_with(F&& look) const {
    std::shared_lock lock(value_->mutex);
    return look(std::as_const(value_->value));
  }

  base::BroadcastReceiver<ValueChange<T>> subscribe() const { return changes_.subscribe(); }

  // Re-renders the view after every later change; it reads what it needs while rendering.
  template <typename V>
  void notify_view_on_change(vuvodo::ViewContext<V>& cx) const {
    cx.spawn_stream_local(
        subscribe(), [](V&, ValueChange<T>, vuvodo::ViewContext<V>& cx) { cx.notify(); },
        [](V&, vuvodo::ViewContext<V>&) {});
  }

 private:
  std::shared_ptr<SharedValue<T>> value_;
  base::BroadcastSubscriber<ValueChange<T>> changes_;
};

template <typename T>
struct Channel {
  Sender<T> sender;
  Receiver<T> receiver;
};

template <typename T>
Channel<T> channel(T initial) {
  auto value = std::make_shared<SharedValue<T>>(std::move(initial));
  auto [sender, subscriber] =
      base::make_broadcast<ValueChange<T>>(kChangeQueueCapacity, base::Overflow::kWait);
  return {Sender<T>(value, std::move(sender)), Receiver<T>(value, std::move(subscriber))};
}

}  // namespace vorn::watch
