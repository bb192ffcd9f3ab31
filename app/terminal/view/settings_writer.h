#pragma once

#include <memory>

#include "app/settings/settings_setters.h"
#include "app/settings/user_defaults_store.h"

namespace vorn::terminal {

// Where the view's own settings changes go (the banners' notification mode, the menus'
// toggles): published on the settings channel and kept in user defaults.
struct SettingsWriter {
  settings::SettingsSender sender;
  std::shared_ptr<settings::UserDefaultsStore> user_defaults;
};

}  // namespace vorn::terminal
