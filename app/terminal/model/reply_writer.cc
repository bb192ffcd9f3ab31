/*
 * Keeps reply bytes in one bounded buffer under a mutex; take hands over everything queued and
 * leaves it empty.
 */
#include "app/terminal/model/reply_writer.h"

#include "base/logging.h"

namespace vorn::terminal {

void ReplyQueue::write(std::string_view bytes) {
  std::lock_guard lock(mutex_);
  // An exact fit is accepted. With a limit of 8 and 4 bytes queued, 5 more are dropped whole.
  if (pending_.size() + bytes.size() > limit_) {
    static const auto log = base::logger("vorn::terminal::model::ansi");
    log->debug("Reply queue full; dropping a reply of {} bytes", bytes.size());
    return;
  }
  pending_.append(bytes);
}

std::string ReplyQueue::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(pending_, {});
}

bool ReplyQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace vorn::terminal
