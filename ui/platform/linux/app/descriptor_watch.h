#pragma once

#include <poll.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vuvodo::linux_platform {

// Lets a loop that sleeps in SDL also wake for file descriptors SDL does not know (GLib's main
// context, the hotkey connection): while the loop sleeps, a helper thread polls them and calls
// `wake` once one is ready.
class DescriptorWatch {
 public:
  // `wake` runs on the helper thread; it must only nudge the loop awake.
  explicit DescriptorWatch(std::function<void()> wake);
  ~DescriptorWatch();
  DescriptorWatch(const DescriptorWatch&) = delete;
  DescriptorWatch& operator=(const DescriptorWatch&) = delete;

  // Before the loop sleeps: starts polling these.
  void arm(std::vector<pollfd> fds);
  // After it woke: stops polling and returns the descriptors with what was seen on them.
  std::vector<pollfd> disarm();

 private:
  void run();

  std::function<void()> wake_;
  int interrupt_ = -1;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<pollfd> fds_;
  bool armed_ = false;
  bool polling_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vuvodo::linux_platform
