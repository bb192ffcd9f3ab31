#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>

#include "ui/common/keystroke.h"
#include "ui/keymap/keymap.h"
#include "ui/keymap/trigger.h"
#include "ui/menus/popup_menu.h"

namespace vuvodo {

// The key equivalent a menu item shows for a binding's trigger; none for a trigger it cannot
// show.
using MenuKeyOfTrigger = std::function<std::optional<Keystroke>(const Trigger&)>;

// The keys some menu item could take: each item's key equivalent as built, and the key of every
// binding a custom tag fires, which an item following its tag's active binding may be given. A
// key outside them passes the menus without any item being brought up to date, which every
// other key-down costs.
class MenuKeys {
 public:
  MenuKeys() = default;
  MenuKeys(const platform::MainMenu& main_menu, MenuKeyOfTrigger key_of_trigger);

  // Whether an item may take `keystroke`; the binding keys are gathered again whenever the
  // keymap changed since the last call.
  bool may_be_taken(const Keystroke& keystroke, const Keymap& keymap);
  // The key an item following a binding with this trigger shows.
  std::optional<Keystroke> key_of(const Trigger& trigger) const;

 private:
  std::unordered_set<Keystroke> built_;
  MenuKeyOfTrigger key_of_trigger_;
  std::optional<uint64_t> keymap_revision_;
  std::unordered_set<Keystroke> of_bindings_;
};

}  // namespace vuvodo
