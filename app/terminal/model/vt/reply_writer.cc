#include "app/terminal/model/vt/reply_writer.h"

#include "base/logging.h"

namespace vorn::terminal {

void ReplyQueue::write(std::string_view bytes) {
  std::lock_guard lock(mutex_);
  if (pending_.size() + bytes.size() > limit_) {
    if (!dropping_) {
      dropping_ = true;
      static const auto log = base::logger("vorn::terminal::model::ansi");
      log->warn("The program is not reading its input; dropping replies to its queries");
    }
    return;
  }
  pending_.append(bytes);
}

std::string ReplyQueue::take() {
  std::lock_guard lock(mutex_);
  dropping_ = false;
  return std::exchange(pending_, {});
}

bool ReplyQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace vorn::terminal
