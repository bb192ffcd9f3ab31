#pragma once

#include "ui/platform/app_callbacks.h"
#include "ui/platform/delegate.h"
#include "ui/platform/dispatch_delegate.h"

namespace vuvodo::platform {

// The native application.
class App {
 public:
  virtual ~App() = default;

  // Asks the application to go through its normal shut-down.
  virtual void terminate() = 0;
  // Replaces every lifecycle callback at once; installed before the main loop starts.
  virtual void set_callbacks(AppCallbacks callbacks) = 0;
};

// The one platform object the framework is started with.
class Platform : public App, public Delegate, public DispatchDelegate {};

}  // namespace vuvodo::platform
