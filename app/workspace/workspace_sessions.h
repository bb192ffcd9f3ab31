#pragma once

#include <vector>

#include "app/settings/settings.h"
#include "app/terminal/model/session/session_navigation_data.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::workspace {

// Every terminal session of every window's workspace, windows in the order they opened, then
// tab by tab; what the navigation palette lists.
std::vector<terminal::SessionNavigationData> global_sessions(const vuvodo::MutableAppContext& cx,
                                                             const settings::Settings& settings);

}  // namespace vorn::workspace
