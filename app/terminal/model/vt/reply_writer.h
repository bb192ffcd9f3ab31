#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace vorn::terminal {

// Where answers to terminal queries go.
class ReplyWriter {
 public:
  virtual ~ReplyWriter() = default;
  virtual void write(std::string_view bytes) = 0;
};

// For prompt rendering and replays: replies are built and dropped.
class DiscardingWriter final : public ReplyWriter {
 public:
  void write(std::string_view) override {}
};

// Replies of a live session. Queries are answered under the terminal model's lock, so the
// reply is only queued here; the I/O thread takes it once the PTY has taken the previous
// replies. A program that floods queries without reading cannot grow the queue beyond `limit`
// bytes: later replies are dropped, logged once until the queue is taken again.
class ReplyQueue final : public ReplyWriter {
 public:
  static constexpr size_t kDefaultLimit = 1 << 20;

  explicit ReplyQueue(size_t limit = kDefaultLimit) : limit_(limit) {}

  void write(std::string_view bytes) override;
  // Everything queued so far, oldest first; the queue is left empty.
  std::string take();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::string pending_;
  size_t limit_;
  bool dropping_ = false;
};

}  // namespace vorn::terminal
