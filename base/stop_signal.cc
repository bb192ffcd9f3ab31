#include "base/stop_signal.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace base {

StopSignal::StopSignal() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StopSignal::~StopSignal() {
  if (fd_ >= 0) close(fd_);
}

void StopSignal::raise() const {
  if (raised_.exchange(true) || fd_ < 0) return;
  const uint64_t one = 1;
  // Only fails when the counter is full, which one write never makes it.
  (void)!write(fd_, &one, sizeof one);
}

}  // namespace base
