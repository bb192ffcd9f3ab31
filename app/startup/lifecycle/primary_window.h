#pragma once

#include <optional>

#include "ui/common/entity_id.h"
#include "ui/core/app.h"

namespace vorn::app_lifecycle {

// The window that takes an action arriving from outside any window (such as a URL of our own
// scheme): the quake-mode window while it is shown, else the active window the caller passes,
// else any window but the quake-mode one.
std::optional<vuvodo::WindowId> get_primary_window(const vuvodo::App& app,
                                                   std::optional<vuvodo::WindowId> active_window);

}  // namespace vorn::app_lifecycle
