#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/settings/keyboard/custom_action.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/keymap.h"

// The keymap as binding tests compare it: one line per entry, in the order of registration.
namespace vorn::keyboard::testing {

// The first keystroke, "menu <tag>", "standard" or "none".
inline std::string trigger_text(const vuvodo::Trigger& trigger) {
  if (const auto* custom = std::get_if<vuvodo::Trigger::Custom>(&trigger.value)) {
    return "menu " + std::to_string(custom->tag);
  }
  if (const auto* keys = std::get_if<vuvodo::Trigger::Keystrokes>(&trigger.value)) {
    return keys->keystrokes.front().normalized();
  }
  if (std::holds_alternative<vuvodo::Trigger::Standard>(trigger.value)) return "standard";
  return "none";
}

// How a menu entry's trigger reads.
inline std::string menu_trigger_text(keyboard::CustomAction tag) {
  return "menu " + std::to_string(static_cast<int>(tag));
}

struct KeymapEntry {
  std::string name;  // empty for a plain binding
  std::string description;
  std::string action;
  std::string trigger;
  friend bool operator==(const KeymapEntry&, const KeymapEntry&) = default;
  friend std::ostream& operator<<(std::ostream& out, const KeymapEntry& e) {
    return out << "{" << e.name << " | " << e.description << " | " << e.action << " | " << e.trigger
               << "}";
  }
};

// Named actions (the keymap lists the newest first).
inline std::vector<KeymapEntry> registered_entries(const vuvodo::Keymap& keymap) {
  std::vector<KeymapEntry> out;
  for (const auto& action : keymap.registered_actions()) {
    out.insert(out.begin(), KeymapEntry{action.name, action.description.text,
                                        action.action->debug_text(), trigger_text(action.trigger)});
  }
  return out;
}

// Bindings that are not named actions: fixed keys and menu entries.
inline std::vector<KeymapEntry> plain_entries(const vuvodo::Keymap& keymap) {
  const std::vector<vuvodo::BindingLens> lenses = keymap.bindings();
  std::vector<KeymapEntry> out;
  for (size_t i = keymap.registered_actions().size(); i < lenses.size(); ++i) {
    const auto& lens = lenses[i];
    out.insert(out.begin(), KeymapEntry{"", lens.description ? lens.description->text : "",
                                        lens.action->debug_text(), trigger_text(lens.trigger)});
  }
  return out;
}

}  // namespace vorn::keyboard::testing
