#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <variant>

namespace vorn::app_menus {

// A click on the title of one of the strip's menus.
struct OpenStripMenu {
  std::size_t menu = 0;
  friend bool operator==(const OpenStripMenu&, const OpenStripMenu&) = default;
};
// A choice of a row of the open menu.
struct ChooseStripItem {
  std::size_t row = 0;
  friend bool operator==(const ChooseStripItem&, const ChooseStripItem&) = default;
};
using MenuStripAction = std::variant<OpenStripMenu, ChooseStripItem>;

}  // namespace vorn::app_menus

template <>
struct fmt::formatter<vorn::app_menus::MenuStripAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::app_menus::MenuStripAction& action, format_context& ctx) const {
    if (const auto* open = std::get_if<vorn::app_menus::OpenStripMenu>(&action)) {
      return fmt::format_to(ctx.out(), "OpenMenu({})", open->menu);
    }
    return fmt::format_to(ctx.out(), "ChooseItem({})",
                          std::get<vorn::app_menus::ChooseStripItem>(action).row);
  }
};
