#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace vorn::terminal {

// An unbounded multi-producer channel from the terminal model to the user interface. Sending
// never waits; once the receiver has gone, sent values are dropped.
template <typename T>
class EventChannel {
 public:
  void send(T value) {
    std::lock_guard lock(mutex_);
    if (open_) queue_.push_back(std::move(value));
  }
  std::optional<T> try_recv() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    T value = std::move(queue_.front());
    queue_.pop_front();
    return value;
  }
  void close() {
    std::lock_guard lock(mutex_);
    open_ = false;
    queue_.clear();
  }

 private:
  std::mutex mutex_;
  std::deque<T> queue_;
  bool open_ = true;
};

// The sending end; copies send into the same channel.
template <typename T>
class EventSender {
 public:
  explicit EventSender(std::shared_ptr<EventChannel<T>> channel) : channel_(std::move(channel)) {}
  void send(T value) const { channel_->send(std::move(value)); }

 private:
  std::shared_ptr<EventChannel<T>> channel_;
};

// The receiving end; dropping it closes the channel.
template <typename T>
class EventReceiver {
 public:
  explicit EventReceiver(std::shared_ptr<EventChannel<T>> channel) : channel_(std::move(channel)) {}
  EventReceiver(EventReceiver&&) noexcept = default;
  EventReceiver& operator=(EventReceiver&&) noexcept = default;
  ~EventReceiver() {
    if (channel_) channel_->close();
  }
  std::optional<T> try_recv() { return channel_->try_recv(); }

 private:
  std::shared_ptr<EventChannel<T>> channel_;
};

template <typename T>
std::pair<EventSender<T>, EventReceiver<T>> make_event_channel() {
  auto channel = std::make_shared<EventChannel<T>>();
  return {EventSender<T>(channel), EventReceiver<T>(channel)};
}

}  // namespace vorn::terminal
