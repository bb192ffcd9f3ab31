#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace vorn::terminal {

// Where answers to terminal queries go.
class ReplyWriter {
 public:
  virtual ~ReplyWriter() = default;
  virtual void write(std::string_view bytes) = 0;
  // The program that asked has finished: replies not yet on their way would reach whatever
  // reads the terminal next (the shell's line editor) as typed text.
  virtual void discard_pending() {}
};

// For prompt rendering and replays: replies are built and dropped.
class DiscardingWriter final : public ReplyWriter {
 public:
  void write(std::string_view) override {}
};

// Replies of a live session. Queries are answered under the terminal model's lock, so the
// reply is only queued here; the I/O thread writes them as the PTY takes them, one reply at a
// time. A program that floods queries without reading cannot grow the queue beyond `limit`
// bytes: later replies are dropped, logged once until the queue has room again.
class ReplyQueue final : public ReplyWriter {
 public:
  static constexpr size_t kDefaultLimit = 1 << 20;

  explicit ReplyQueue(size_t limit = kDefaultLimit) : limit_(limit) {}

  void write(std::string_view bytes) override;
  // Drops every queued reply but the rest of one the PTY has taken a part of: cut short, it
  // would leave a broken sequence behind.
  void discard_pending() override;
  // What is left of the oldest reply; empty when none is queued. Valid until `consume`.
  std::string_view front() const;
  // The PTY took the first `n` bytes of `front()`.
  void consume(size_t n);
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> pending_;
  size_t pending_bytes_ = 0;
  // How much of the oldest reply the PTY has taken.
  size_t front_written_ = 0;
  size_t limit_;
  bool dropping_ = false;
};

}  // namespace vorn::terminal
