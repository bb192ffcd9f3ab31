#pragma once

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

// The check-mark items that flip one setting through its global action, which takes the
// settings channel; each shows the setting's state the next time its menu opens.
namespace vorn::app_menus {

using SettingsChannel = watch::Channel<settings::Settings>;

// "Use Vorn's Prompt": checked while the shell's own prompt (HonorPS1) is off.
vuvodo::platform::MenuItem prompt_toggle_item(const vuvodo::App& app, SettingsChannel settings);
// "Copy on Select": checked while CopyOnSelect is on.
vuvodo::platform::MenuItem copy_on_select_item(const vuvodo::App& app, SettingsChannel settings);
// "Compact Mode": checked while the block spacing is compact.
vuvodo::platform::MenuItem compact_mode_item(const vuvodo::App& app, SettingsChannel settings);
// "Debug Mode": checked while the debug-mode setting is on.
vuvodo::platform::MenuItem debug_mode_item(const vuvodo::App& app, SettingsChannel settings);

}  // namespace vorn::app_menus
