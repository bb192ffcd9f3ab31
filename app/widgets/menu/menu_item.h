#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/settings/theme/fill.h"
#include "app/widgets/menu/menu_selection.h"
#include "ui/elements/mouse_state.h"
#include "ui/fonts/font_id.h"

namespace vorn::menu {

// What an entry shows: a text, or an icon drawn in a theme fill.
struct TextLabel {
  std::string text;
  friend bool operator==(const TextLabel&, const TextLabel&) = default;
};
struct IconLabel {
  theme::Fill color;
  const char* path = "";
};
using MenuItemLabel = std::variant<TextLabel, IconLabel>;

// The copy button at the end of an entry, with its own action and pointer state.
template <typename A>
struct MenuIcon {
  std::optional<A> action{};
  vuvodo::MouseStateHandle mouse_state{};
};

// One selectable entry. Copies share the mouse states, so a menu drawn from copies keeps its
// hover state from frame to frame.
template <typename A>
struct MenuItemFields {
  MenuItemLabel label;
  std::optional<MenuIcon<A>> icon{};
  // The displayed form of a keystroke.
  std::optional<std::string> key_shortcut{};
  std::optional<A> on_select_action{};
  // Of a text label; none is the interface font.
  std::optional<vuvodo::fonts::FamilyId> font_family{};
  bool disabled = false;
  // Highlighted on the accent when true, on a black overlay when false (colour swatches).
  bool accent_highlight = true;
  vuvodo::MouseStateHandle mouse_state{};

  static MenuItemFields create(std::string label) {
    return MenuItemFields{.label = TextLabel{std::move(label)}};
  }
  static MenuItemFields create_with_icon(const char* path, theme::Fill color) {
    return MenuItemFields{.label = IconLabel{color, path}};
  }
  MenuItemFields with_on_select_action(A action) && {
    on_select_action = std::move(action);
    return std::move(*this);
  }

  const std::string* label_text() const {
    const auto* text = std::get_if<TextLabel>(&label);
    return text != nullptr ? &text->text : nullptr;
  }
};

// One row of a menu: a single entry, a separator line, or cells side by side.
template <typename A>
struct MenuItem {
  struct Item {
    MenuItemFields<A> fields;
  };
  struct Separator {};
  struct ItemsRow {
    std::vector<MenuItemFields<A>> items;
  };
  std::variant<Item, Separator, ItemsRow> value;

  static MenuItem item(MenuItemFields<A> fields) { return {Item{std::move(fields)}}; }
  static MenuItem separator() { return {Separator{}}; }
  static MenuItem items_row(std::vector<MenuItemFields<A>> items) {
    return {ItemsRow{std::move(items)}};
  }

  const MenuItemFields<A>* as_item() const {
    const auto* single = std::get_if<Item>(&value);
    return single != nullptr ? &single->fields : nullptr;
  }
  const ItemsRow* as_items_row() const { return std::get_if<ItemsRow>(&value); }

  RowShape shape() const {
    if (const auto* single = as_item()) {
      return {!single->disabled, 0};
    }
    if (const auto* row = as_items_row()) {
      bool any_enabled = false;
      for (const auto& cell : row->items) any_enabled = any_enabled || !cell.disabled;
      return {any_enabled, row->items.size()};
    }
    return {};
  }

  // What choosing cell `item` of this row dispatches: nothing for a separator or a cell past
  // the row.
  std::optional<A> action_at(std::size_t item) const {
    if (const auto* single = as_item()) {
      return single->on_select_action;
    }
    if (const auto* row = as_items_row(); row != nullptr && item < row->items.size()) {
      return row->items[item].on_select_action;
    }
    return std::nullopt;
  }
};

}  // namespace vorn::menu
