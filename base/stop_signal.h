#pragma once

#include <atomic>

namespace base {

// A flag that one thread raises and another waits for beside its other descriptors: once
// raised, `fd()` stays readable. Without a descriptor (the system had none to give) it is still
// a flag, only not one a poll wakes for.
class StopSignal {
 public:
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  void raise() const;
  bool raised() const { return raised_.load(); }
  // -1 when there is none; poll(2) skips a negative descriptor.
  int fd() const { return fd_; }

 private:
  int fd_;
  mutable std::atomic<bool> raised_ = false;
};

}  // namespace base
