#pragma once

#include <optional>

#include "ui/common/entity_id.h"

namespace vorn::util {

// The process-wide record of the quake-mode window, which the application shell keeps up to
// date; each call takes and releases its lock.
struct QuakeModeWindow {
  vuvodo::WindowId id;
  bool is_open = false;
};

void set_quake_mode_window(std::optional<QuakeModeWindow> window);
std::optional<vuvodo::WindowId> quake_mode_window_id();
bool quake_mode_window_is_open();

}  // namespace vorn::util
