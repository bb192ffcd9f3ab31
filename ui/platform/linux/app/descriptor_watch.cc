#include "ui/platform/linux/app/descriptor_watch.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace vuvodo::linux_platform {

DescriptorWatch::DescriptorWatch(std::function<void()> wake)
    : wake_(std::move(wake)), interrupt_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  thread_ = std::thread([this] { run(); });
}

DescriptorWatch::~DescriptorWatch() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  uint64_t one = 1;
  (void)::write(interrupt_, &one, sizeof one);
  changed_.notify_all();
  thread_.join();
  ::close(interrupt_);
}

void DescriptorWatch::arm(std::vector<pollfd> fds) {
  {
    std::lock_guard lock(mutex_);
    fds_ = std::move(fds);
    armed_ = true;
  }
  changed_.notify_all();
}

std::vector<pollfd> DescriptorWatch::disarm() {
  std::unique_lock lock(mutex_);
  armed_ = false;
  if (polling_) {
    uint64_t one = 1;
    (void)::write(interrupt_, &one, sizeof one);
    changed_.wait(lock, [this] { return !polling_; });
  }
  return std::move(fds_);
}

void DescriptorWatch::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return armed_ || stopping_; });
    if (stopping_) {
      return;
    }
    std::vector<pollfd> fds = fds_;
    fds.push_back({interrupt_, POLLIN, 0});
    polling_ = true;
    lock.unlock();
    int ready = ::poll(fds.data(), fds.size(), -1);
    bool interrupted = fds.back().revents != 0;
    fds.pop_back();
    if (ready > 0 && !interrupted) {
      wake_();
    }
    lock.lock();
    polling_ = false;
    // Under the lock: no interrupt is written once polling has stopped, so none is left over
    // to cut the next poll short.
    uint64_t drained = 0;
    (void)::read(interrupt_, &drained, sizeof drained);
    // Poll once per arming: the loop reads what is ready before it sleeps again.
    if (armed_) {
      fds_ = std::move(fds);
      armed_ = false;
    } else {
      for (size_t i = 0; i < fds.size() && i < fds_.size(); ++i) {
        fds_[i].revents = fds[i].revents;
      }
    }
    changed_.notify_all();
  }
}

}  // namespace vuvodo::linux_platform
