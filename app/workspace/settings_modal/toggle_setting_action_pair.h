#pragma once

#include <string>
#include <vector>

#include "ui/core/app.h"
#include "ui/keymap/binding.h"

namespace vorn::settings_modal {

// One boolean setting offered as an "Enable …"/"Disable …" command pair in the parent view's
// context; the parent puts `setting_flag` into its context while the setting is on.
template <typename T>
struct ToggleSettingActionPair {
  std::string description;
  T action;
  std::string parent_context;
  std::string setting_flag;
};

// Registers every pair's two key-less bindings: first all enable commands, then all disable
// ones, each offered only in the state it changes.
template <typename T>
void add_toggle_setting_action_pairs_as_bindings(
    const std::vector<ToggleSettingActionPair<T>>& pairs, const vuvodo::App& app) {
  std::vector<vuvodo::Binding> enable;
  std::vector<vuvodo::Binding> disable;
  for (const ToggleSettingActionPair<T>& pair : pairs) {
    const std::string off = pair.parent_context + " && !" + pair.setting_flag;
    const std::string on = pair.parent_context + " && " + pair.setting_flag;
    enable.push_back(vuvodo::Binding::empty("Enable " + pair.description, pair.action, off));
    disable.push_back(vuvodo::Binding::empty("Disable " + pair.description, pair.action, on));
  }
  app.add_bindings(std::move(enable));
  app.add_bindings(std::move(disable));
}

}  // namespace vorn::settings_modal
