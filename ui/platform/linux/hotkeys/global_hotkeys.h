#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/keymap/keystroke.h"

typedef struct _XDisplay Display;

namespace vuvodo::linux_platform {

// System-wide shortcuts as passive key grabs on the root window, over an X connection of their
// own: the main loop polls `descriptor()` and calls `dispatch()` when it is readable.
class GlobalHotkeys {
 public:
  // Connects to `display_name` (DISPLAY when null). Under Wayland, or without an X server, the
  // object exists but every registration fails and says why.
  static std::unique_ptr<GlobalHotkeys> open(
      const char* display_name, base::UniqueFunction<void(const Keystroke&)> on_pressed);
  ~GlobalHotkeys();
  GlobalHotkeys(const GlobalHotkeys&) = delete;
  GlobalHotkeys& operator=(const GlobalHotkeys&) = delete;

  // A combination that another client holds fails with the X server's BadAccess, logged; the
  // hotkeys registered before stay. Meta has no key of its own and is dropped.
  base::Result<void> register_shortcut(Keystroke keystroke);
  // Removes one registration of the keystroke; nothing when it has none.
  void unregister_shortcut(Keystroke keystroke);

  // -1 while unavailable.
  int descriptor() const;
  // Handles every event waiting on the connection without blocking.
  void dispatch();

 private:
  struct Registration {
    Keystroke keystroke;
    unsigned int keycode;
    unsigned int modifiers;
  };

  GlobalHotkeys(Display* display, std::string unavailable,
                base::UniqueFunction<void(const Keystroke&)> on_pressed);
  // Grabs or releases the four lock variants; the X error code of the first failure, or 0.
  int grab(const Registration& registration);
  void ungrab(const Registration& registration);

  Display* display_;
  std::string unavailable_;
  unsigned int num_lock_mask_ = 0;
  base::UniqueFunction<void(const Keystroke&)> on_pressed_;
  std::vector<Registration> registrations_;
};

}  // namespace vuvodo::linux_platform
