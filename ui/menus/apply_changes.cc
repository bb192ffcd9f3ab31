#include "ui/menus/apply_changes.h"

namespace vuvodo::platform {

void apply_changes(const MenuItemProperties& old, const MenuItemProperties& next,
                   NativeMenuItem& item) {
  if (old.title != next.title) {
    item.set_title(next.title);
  }
  // Keystroke equality covers the key text and all five modifiers, meta included.
  if (old.key_equivalent != next.key_equivalent) {
    item.set_key_equivalent(next.key_equivalent);
  }
  if (old.disabled != next.disabled) {
    item.set_enabled(!next.disabled);
  }
  if (old.checked != next.checked) {
    item.set_checked(next.checked);
  }
}

}  // namespace vuvodo::platform
