#pragma once

#include "ui/core/app.h"

namespace vorn::pane_group {

// The pane group's key-binding context names.
inline constexpr const char* kPaneGroupContext = "PaneGroup";
inline constexpr const char* kPaneMaximizedContext = "PaneGroup_PaneMaximized";
inline constexpr const char* kSinglePaneContext = "PaneGroup_SinglePane";
inline constexpr const char* kMultiplePanesContext = "PaneGroup_MultiplePanes";

// Registers the pane group's fixed bindings and its rebindable "pane_group:" actions; five of
// them are menu items while `new_mac_menus`, else plain keys. Called once at start-up.
void init(const vuvodo::App& app);
void register_bindings(const vuvodo::App& app, bool new_mac_menus);

}  // namespace vorn::pane_group
