#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <variant>

namespace vorn::menu {

// A keyboard or pointer step of the menu's selection.
struct SelectPrevious {
  friend bool operator==(const SelectPrevious&, const SelectPrevious&) = default;
};
struct SelectNext {
  friend bool operator==(const SelectNext&, const SelectNext&) = default;
};
// A row and the cell inside an items row (0 for other rows).
struct SelectIndex {
  std::size_t row = 0;
  std::size_t item = 0;
  friend bool operator==(const SelectIndex&, const SelectIndex&) = default;
};
using SelectAction = std::variant<SelectPrevious, SelectNext, SelectIndex>;

// The menu's own typed action.
struct MenuSelect {
  SelectAction step;
  friend bool operator==(const MenuSelect&, const MenuSelect&) = default;
};
struct MenuClose {
  friend bool operator==(const MenuClose&, const MenuClose&) = default;
};
using MenuAction = std::variant<MenuSelect, MenuClose>;

// What the menu tells the views subscribed to it.
enum class MenuEvent : std::uint8_t {
  Blurred = 0,           // the menu lost the keyboard focus
  Close = 1,             // the menu handled MenuClose; its owner hides it
  SelectionChanged = 2,  // a selection step ran, whether or not it moved the selection
};

}  // namespace vorn::menu

template <>
struct fmt::formatter<vorn::menu::SelectAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::menu::SelectAction& step, format_context& ctx) const {
    if (const auto* index = std::get_if<vorn::menu::SelectIndex>(&step)) {
      return fmt::format_to(ctx.out(), "Index {{ row: {}, item: {} }}", index->row, index->item);
    }
    return fmt::formatter<std::string_view>::format(
        std::holds_alternative<vorn::menu::SelectNext>(step) ? "Next" : "Previous", ctx);
  }
};

template <>
struct fmt::formatter<vorn::menu::MenuAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::menu::MenuAction& action, format_context& ctx) const {
    if (const auto* select = std::get_if<vorn::menu::MenuSelect>(&action)) {
      return fmt::format_to(ctx.out(), "Select({})", select->step);
    }
    return fmt::formatter<std::string_view>::format("Close", ctx);
  }
};

template <>
struct fmt::formatter<vorn::menu::MenuEvent> : fmt::formatter<std::string_view> {
  auto format(vorn::menu::MenuEvent event, format_context& ctx) const {
    using vorn::menu::MenuEvent;
    std::string_view text = event == MenuEvent::Blurred ? "Blurred"
                            : event == MenuEvent::Close ? "Close"
                                                        : "SelectionChanged";
    return fmt::formatter<std::string_view>::format(text, ctx);
  }
};
