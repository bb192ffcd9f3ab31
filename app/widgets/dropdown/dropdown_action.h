#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <variant>

namespace vorn::dropdown {

// The dropdown's typed action over the owner's action type A.
template <typename A>
struct DropdownAction {
  // Focuses the menu; the number is not read.
  struct Focus {
    std::size_t unused = 0;
  };
  struct Close {};
  // Hands the owner its action, then collapses.
  struct SelectActionAndClose {
    A action;
  };
  struct ToggleExpanded {};

  std::variant<Focus, Close, SelectActionAndClose, ToggleExpanded> value;
};

}  // namespace vorn::dropdown

template <typename A>
struct fmt::formatter<vorn::dropdown::DropdownAction<A>> : fmt::formatter<std::string_view> {
  auto format(const vorn::dropdown::DropdownAction<A>& action, format_context& ctx) const {
    using Action = vorn::dropdown::DropdownAction<A>;
    if (const auto* focus = std::get_if<typename Action::Focus>(&action.value)) {
      return fmt::format_to(ctx.out(), "Focus({})", focus->unused);
    }
    if (const auto* select = std::get_if<typename Action::SelectActionAndClose>(&action.value)) {
      if constexpr (fmt::is_formattable<A>::value) {
        return fmt::format_to(ctx.out(), "SelectActionAndClose({})", select->action);
      } else {
        return fmt::formatter<std::string_view>::format("SelectActionAndClose", ctx);
      }
    }
    return fmt::formatter<std::string_view>::format(
        std::holds_alternative<typename Action::Close>(action.value) ? "Close" : "ToggleExpanded",
        ctx);
  }
};
