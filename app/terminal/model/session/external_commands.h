#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace vorn::terminal {

// The executables a session can run: filled once by a background lookup, shared by every
// copy of the session.
class ExternalCommands {
 public:
  // False, keeping the first set, when already filled.
  bool fill(std::set<std::string> names) {
    std::lock_guard lock(mutex_);
    if (names_) {
      return false;
    }
    names_ = std::make_shared<const std::set<std::string>>(std::move(names));
    return true;
  }

  // Null until filled.
  std::shared_ptr<const std::set<std::string>> get() const {
    std::lock_guard lock(mutex_);
    return names_;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const std::set<std::string>> names_;
};

}  // namespace vorn::terminal
