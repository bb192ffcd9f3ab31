#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/unique_function.h"
#include "ui/common/keystroke.h"

namespace vuvodo::platform {

// What the native application reports about itself, each on the main thread. A report whose
// callback is empty is dropped.
struct AppCallbacks {
  // Once, on the main loop's first turn.
  base::UniqueFunction<void()> on_finish_launching;
  base::UniqueFunction<void()> on_become_active;
  base::UniqueFunction<void()> on_screen_changed;
  base::UniqueFunction<void()> on_resign_active;
  // The last report before the process ends.
  base::UniqueFunction<void()> on_will_terminate;
  // The clicked notification's payload text, if it had one.
  base::UniqueFunction<void(std::optional<std::string>)> on_notification_clicked;
  // Asked to show a window while none is visible.
  base::UniqueFunction<void()> on_new_window;
  base::UniqueFunction<void(std::vector<std::string>)> on_open_urls;
  // Whether the new system appearance is dark.
  base::UniqueFunction<void(bool)> on_os_appearance_changed;
  // Several key-window changes in a row are reported once.
  base::UniqueFunction<void()> on_active_window_changed;
  base::UniqueFunction<void()> on_window_will_close;
  base::UniqueFunction<void()> on_window_moved;
  base::UniqueFunction<void()> on_window_resized;
  // A registered global shortcut was pressed, whichever application had the keyboard.
  base::UniqueFunction<void(const Keystroke&)> on_global_shortcut;
};

}  // namespace vuvodo::platform
