#pragma once

#include "base/unique_function.h"

namespace vuvodo::platform {

// The platform's main thread and its queue.
class DispatchDelegate {
 public:
  virtual ~DispatchDelegate() = default;

  virtual bool is_main_thread() const = 0;
  // Posts the task to the main queue; never runs it inline. Callable from any thread.
  virtual void run_on_main_thread(base::UniqueFunction<void()> task) = 0;
};

}  // namespace vuvodo::platform
