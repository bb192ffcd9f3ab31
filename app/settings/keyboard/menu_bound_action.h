#pragma once

#include <string_view>
#include <utility>

#include "app/settings/keyboard/custom_action.h"
#include "ui/keymap/registered_action.h"

namespace vorn::keyboard {

// A named action fired by the menu item of `tag`; its keys are that item's.
template <typename A>
vuvodo::RegisteredAction named_on_menu(std::string_view name, std::string_view description,
                                       A action, CustomAction tag, std::string_view context) {
  vuvodo::RegisteredAction registered =
      vuvodo::RegisteredAction::make(name, description, std::move(action)).with_context(context);
  registered.trigger = menu_trigger(tag);
  return registered;
}

}  // namespace vorn::keyboard
