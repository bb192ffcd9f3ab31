#include "ui/core/menu_keys.h"

#include <utility>

#include "ui/menus/key_equivalent_router.h"

namespace vuvodo {

MenuKeys::MenuKeys(const platform::MainMenu& main_menu, MenuKeyOfTrigger key_of_trigger)
    : key_of_trigger_(std::move(key_of_trigger)) {
  for (Keystroke& key : platform::all_key_equivalents(main_menu)) built_.insert(std::move(key));
}

bool MenuKeys::may_be_taken(const Keystroke& keystroke, const Keymap& keymap) {
  if (keymap_revision_ != keymap.revision()) {
    of_bindings_.clear();
    keymap.find_binding([&](const BindingLens& lens) {
      const auto tags = lens.custom_tags();
      if (tags[0] || tags[1]) {
        if (std::optional<Keystroke> key = key_of(lens.trigger)) of_bindings_.insert(*key);
      }
      return false;
    });
    keymap_revision_ = keymap.revision();
  }
  return built_.contains(keystroke) || of_bindings_.contains(keystroke);
}

std::optional<Keystroke> MenuKeys::key_of(const Trigger& trigger) const {
  return key_of_trigger_ ? key_of_trigger_(trigger) : std::nullopt;
}

}  // namespace vuvodo
