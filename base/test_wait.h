#pragma once

#include <chrono>
#include <thread>

namespace base {

// For tests: polls a condition another thread makes true, instead of sleeping for a guessed
// time. False when it is still false after `timeout`.
template <typename Condition>
bool wait_until(Condition condition, std::chrono::seconds timeout = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

}  // namespace base
