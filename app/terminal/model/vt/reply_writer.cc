/*
 * Holds replies in a mutex-guarded deque between the code that answers queries and the thread that
 * feeds the PTY. `write` appends whole replies, while the reader alternates `front` and `consume`,
 * which may take one reply in several pieces. The byte count and the offset into the oldest reply
 * change under the same lock as the deque.
 */
#include "app/terminal/model/vt/reply_writer.h"

#include "base/logging.h"

namespace vorn::terminal {

void ReplyQueue::write(std::string_view bytes) {
  if (bytes.empty()) return;
  std::lock_guard lock(mutex_);
  if (pending_bytes_ + bytes.size() > limit_) {
    if (!dropping_) {
      dropping_ = true;
      static const auto log = base::logger("vorn::terminal::model::ansi");
      log->warn("The program is not reading its input; dropping replies to its queries");
    }
    return;
  }
  pending_.emplace_back(bytes);
  pending_bytes_ += bytes.size();
}

void ReplyQueue::discard_pending() {
  std::lock_guard lock(mutex_);
  // Removal goes from the back, so a reply already begun, being the oldest, is the one that stays.
  const size_t keep = front_written_ > 0 ? 1 : 0;
  while (pending_.size() > keep) {
    pending_bytes_ -= pending_.back().size();
    pending_.pop_back();
  }
  if (pending_.empty()) dropping_ = false;
}

std::string_view ReplyQueue::front() const {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) return {};
  return std::string_view(pending_.front()).substr(front_written_);
}

void ReplyQueue::consume(size_t n) {
  std::lock_guard lock(mutex_);
  front_written_ += n;
  if (pending_.empty() || front_written_ < pending_.front().size()) return;
  // Subtracts the full size at once: a partly taken reply counts whole against the limit until its
  // last byte is gone.
  pending_bytes_ -= pending_.front().size();
  pending_.pop_front();
  front_written_ = 0;
  // Logged again only once the program has caught up with everything.
  if (pending_.empty()) dropping_ = false;
}

bool ReplyQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace vorn::terminal
