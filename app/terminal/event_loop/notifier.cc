/*
 * Queues messages under a mutex and raises an eventfd counter for each one, so a receiver woken by
 * the descriptor has to call try_recv until it returns nothing.
 */
#include "app/terminal/event_loop/notifier.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/fatal.h"

namespace vorn::terminal {

MessageChannel::MessageChannel() : wake_fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wake_fd_ < 0) {
    base::fatal("message channel eventfd");
  }
}

MessageChannel::~MessageChannel() { ::close(wake_fd_); }

base::Result<void> MessageChannel::send(Message message) {
  std::lock_guard lock(mutex_);
  if (!open_) {
    return base::make_error("the session's I/O thread has ended");
  }
  queue_.push_back(std::move(message));
  const uint64_t one = 1;
  // The counter only tells the poller that something waits; a full counter still does.
  [[maybe_unused]] auto written = ::write(wake_fd_, &one, sizeof one);
  return {};
}

std::optional<Message> MessageChannel::try_recv() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) {
    // The counter is reset once the queue is empty, under the lock that send also holds; a reset
    // outside it could wipe the wake-up of a message queued in between.
    uint64_t count;
    [[maybe_unused]] auto read = ::read(wake_fd_, &count, sizeof count);
    return std::nullopt;
  }
  Message message = std::move(queue_.front());
  queue_.pop_front();
  return message;
}

void MessageChannel::close() {
  std::lock_guard lock(mutex_);
  open_ = false;
  queue_.clear();
}

}  // namespace vorn::terminal
