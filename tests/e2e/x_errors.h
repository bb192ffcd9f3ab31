#pragma once

// Xlib calls on a window another client owns, which may be gone by the time the server reads
// them: the server answers BadWindow or BadMatch, and Xlib's default error handler calls exit(),
// ending the test process without a failure. Such calls go through `without_x_errors`, which
// catches the errors they cause and tells the caller.

#include <atomic>
#include <mutex>

// Last: Xlib's macros would rename what comes after it.
#include <X11/Xlib.h>

namespace vorn::e2e {

namespace x_errors_detail {

// Xlib's error handler is one for the whole process: one guarded call at a time holds it.
struct Trap {
  std::mutex mutex;
  // The connection whose errors are caught; another's go to the handler that was there before.
  std::atomic<Display*> display{nullptr};
  std::atomic<XErrorHandler> previous{nullptr};
  std::atomic<bool> failed{false};
};

inline Trap& trap() {
  static Trap trap;
  return trap;
}

inline int catch_error(Display* display, XErrorEvent* event) {
  Trap& trap = x_errors_detail::trap();
  if (display == trap.display.load()) {
    trap.failed = true;
    return 0;
  }
  const XErrorHandler previous = trap.previous.load();
  return previous != nullptr ? previous(display, event) : 0;
}

}  // namespace x_errors_detail

// Runs `calls`, Xlib requests on `display`, with the X errors they cause caught instead of
// ending the process; whether none occurred. The previous handler is back when it returns.
template <class Calls>
bool without_x_errors(Display* display, Calls&& calls) {
  x_errors_detail::Trap& trap = x_errors_detail::trap();
  std::lock_guard lock(trap.mutex);
  // Errors of requests made before are not the caller's to catch.
  XSync(display, False);
  trap.failed = false;
  trap.display = display;
  trap.previous = XSetErrorHandler(x_errors_detail::catch_error);
  calls();
  // Every reply and error of `calls` has come back before the handler goes.
  XSync(display, False);
  XSetErrorHandler(trap.previous.load());
  trap.display = nullptr;
  return !trap.failed.load();
}

}  // namespace vorn::e2e
