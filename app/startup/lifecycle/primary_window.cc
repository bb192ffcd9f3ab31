/*
 * Tries three sources in turn and returns nothing when only a hidden quake-mode window, or no
 * window, is left.
 */
#include "app/startup/lifecycle/primary_window.h"

#include "app/workspace/quake_mode/quake_mode_window.h"

namespace vorn::app_lifecycle {

std::optional<vuvodo::WindowId> get_primary_window(const vuvodo::App& app,
                                                   std::optional<vuvodo::WindowId> active_window) {
  // The recorded id can belong to a hidden or closed window, so it counts only when shown and
  // still open.
  if (std::optional<vuvodo::WindowId> quake = quake_mode::quake_mode_window_id();
      quake && quake_mode::quake_mode_window_is_open() && app.is_window_open(*quake)) {
    return quake;
  }
  if (active_window) {
    return active_window;
  }
  for (vuvodo::WindowId window_id : app.window_ids()) {
    // Read afresh for each window: the shell may change it meanwhile.
    if (quake_mode::quake_mode_window_id() != window_id) {
      return window_id;
    }
  }
  return std::nullopt;
}

}  // namespace vorn::app_lifecycle
