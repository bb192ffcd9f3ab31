#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

#include "base/broadcast.h"
#include "ui/core/spawn.h"

namespace vorn::watch {

// A value as it was at one moment: shared by every reader that took it and never changed, so
// reading it costs one reference count whatever the value holds.
template <typename T>
using Snapshot = std::shared_ptr<const T>;

// What a subscription receives for every change: the whole value after it and before it.
template <typename T>
struct ValueChange {
  Snapshot<T> next;
  Snapshot<T> previous;
};

// Room for changes not yet taken by the slowest subscription; a publication beyond it waits.
inline constexpr std::size_t kChangeQueueCapacity = 1000;

template <typename T>
struct SharedValue {
  explicit SharedValue(T initial) : current(std::make_shared<const T>(std::move(initial))) {}

  Snapshot<T> load() const {
    std::lock_guard lock(current_mutex);
    return current;
  }

  // Held by a sender through its whole change, so changes apply one after another.
  std::mutex update_mutex;
  // Held only to take or replace `current`: a reader never waits for a change being made.
  mutable std::mutex current_mutex;
  Snapshot<T> current;
};

// Logs that a change was stored but nobody could be told of it.
void log_update_failure();

// Changes the shared value. Copies are further senders.
template <typename T>
class Sender {
 public:
  Sender(std::shared_ptr<SharedValue<T>> value, base::BroadcastSender<ValueChange<T>> changes)
      : value_(std::move(value)), changes_(std::move(changes)) {}

  // Applies `change` to a copy of the value, one change at a time, stores the result as the new
  // snapshot, then announces (next, previous) to every subscription. Only subscriptions hold
  // changes back: when one is `kChangeQueueCapacity` changes behind, the announcement waits for
  // it without the lock. Subscriptions are drained on the main thread, so the main thread uses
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
    std::lock_guard lock(value_->update_mutex);
    Snapshot<T> previous = value_->load();
    auto next = std::make_shared<T>(*previous);
    change(*next);
    Snapshot<T> stored = std::move(next);
    {
      std::lock_guard swap(value_->current_mutex);
      value_->current = stored;
    }
    return {std::move(stored), std::move(previous)};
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

  // The current value, which stays as it is for as long as the caller keeps it.
  Snapshot<T> read() const { return value_->load(); }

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
