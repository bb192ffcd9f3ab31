#include "app/workspace/quake_mode/quake_mode_hotkey.h"

#include <optional>
#include <vector>

#include "base/logging.h"

namespace vorn::quake_mode {

void sync_quake_mode_hotkey(const settings::Settings& settings,
                            const GlobalResourceHandles& handles, vuvodo::MutableAppContext& cx) {
  std::optional<vuvodo::Keystroke> wanted;
  if (settings.quake_mode_enabled && settings.quake_mode_settings.keybinding) {
    wanted = *settings.quake_mode_settings.keybinding;
    if (!settings::is_global_hotkey(*wanted)) {
      // Stored by hand or by an older version: grabbing it would take the key from every
      // program on the display.
      base::logger("vorn::quake_mode")
          ->warn("global hotkey {} ignored: it needs a modifier other than Shift",
                 wanted->normalized());
      wanted.reset();
    }
  }
  // The grab table keeps meta as alt, as the platform's hot keys do.
  if (wanted && wanted->meta) {
    wanted->meta = false;
    wanted->alt = true;
  }
  std::vector<vuvodo::Keystroke> stale;
  bool present = false;
  for (const auto& [keystroke, action] : cx.global_shortcuts) {
    if (action.name != kToggleQuakeModeWindowAction) continue;
    if (wanted && keystroke == *wanted) {
      present = true;
    } else {
      stale.push_back(keystroke);
    }
  }
  for (const vuvodo::Keystroke& keystroke : stale) cx.unregister_global_shortcut(keystroke);
  if (wanted && !present) {
    cx.register_global_shortcut(*wanted, kToggleQuakeModeWindowAction, handles);
  }
}

}  // namespace vorn::quake_mode
