#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/widgets/dropdown/dropdown_action.h"
#include "app/widgets/menu/menu_item.h"
#include "ui/fonts/font_id.h"

namespace vorn::dropdown {

// One choice as the owner supplies it.
template <typename A>
struct DropdownItem {
  std::string label;
  A action;
  // Draws the label in this family, in the menu and once chosen in the top bar (font lists).
  std::optional<vuvodo::fonts::FamilyId> font_family;
};

// The menu row of a choice: its label, choosing it hands the owner its action.
template <typename A>
menu::MenuItem<DropdownAction<A>> to_menu_item(const DropdownItem<A>& item) {
  auto fields = menu::MenuItemFields<DropdownAction<A>>::create(item.label)
                    .with_on_select_action(DropdownAction<A>{
                        typename DropdownAction<A>::SelectActionAndClose{item.action}});
  fields.font_family = item.font_family;
  return menu::MenuItem<DropdownAction<A>>::item(std::move(fields));
}

}  // namespace vorn::dropdown
