#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "app/terminal/event_loop/message.h"
#include "base/error.h"

namespace vorn::terminal {

// The unbounded channel of one session's messages. The I/O thread polls `wake_fd`, which is
// readable while messages wait.
class MessageChannel {
 public:
  MessageChannel();
  MessageChannel(const MessageChannel&) = delete;
  MessageChannel& operator=(const MessageChannel&) = delete;
  ~MessageChannel();

  // Fails once the receiving thread has ended.
  base::Result<void> send(Message message);
  // The next message; nothing when none waits.
  std::optional<Message> try_recv();
  // The receiver has gone: later sends fail and queued messages are dropped.
  void close();
  int wake_fd() const { return wake_fd_; }

 private:
  std::mutex mutex_;
  std::deque<Message> queue_;
  bool open_ = true;
  int wake_fd_ = -1;
};

// The sending end of a session's messages, held by the user interface behind a mutex.
class Notifier {
 public:
  explicit Notifier(std::shared_ptr<MessageChannel> channel) : channel_(std::move(channel)) {}

  // Never waits; fails only after the I/O thread has ended.
  base::Result<void> notify(Message message) const { return channel_->send(std::move(message)); }

 private:
  std::shared_ptr<MessageChannel> channel_;
};

// How the user interface shares one session's notifier.
struct SharedNotifier {
  explicit SharedNotifier(Notifier sender) : notifier(std::move(sender)) {}
  std::mutex mutex;
  Notifier notifier;
};

}  // namespace vorn::terminal
