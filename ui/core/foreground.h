#pragma once

#include <memory>

#include "base/error.h"
#include "ui/platform/dispatch_delegate.h"

namespace vuvodo {

inline constexpr const char* kNotOnMainThread = "constructed off of the main thread";

// The main-thread executor: runs work on the platform's main queue.
class Foreground {
 public:
  // Fails with kNotOnMainThread off the main thread.
  static base::Result<std::shared_ptr<Foreground>> create(
      std::shared_ptr<platform::DispatchDelegate> dispatcher);

  const std::shared_ptr<platform::DispatchDelegate>& dispatcher() const { return dispatcher_; }

 private:
  explicit Foreground(std::shared_ptr<platform::DispatchDelegate> dispatcher)
      : dispatcher_(std::move(dispatcher)) {}

  std::shared_ptr<platform::DispatchDelegate> dispatcher_;
};

}  // namespace vuvodo
