#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <variant>

namespace vorn::terminal::history_search {

namespace action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct Click {
  size_t index = 0;
  friend bool operator==(const Click&, const Click&) = default;
};
struct SelectNext {
  friend bool operator==(const SelectNext&, const SelectNext&) = default;
};
}  // namespace action

// What the rows and bindings of the history search ask of it.
using HistorySearchAction = std::variant<action::Close, action::Click, action::SelectNext>;

// `Close`, `Click { index: 3 }`, `SelectNext`.
std::string debug_text(const HistorySearchAction& action);

namespace event {
struct CommandSelected {
  std::string command;
  friend bool operator==(const CommandSelected&, const CommandSelected&) = default;
};
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
}  // namespace event

// What the history search tells the input.
using HistorySearchEvent = std::variant<event::CommandSelected, event::Close>;

// Never the command itself: events end up in logs.
std::string debug_text(const HistorySearchEvent& event);

}  // namespace vorn::terminal::history_search

template <>
struct fmt::formatter<vorn::terminal::history_search::HistorySearchAction>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::history_search::HistorySearchAction& action,
              format_context& cx) const {
    return fmt::formatter<std::string_view>::format(
        vorn::terminal::history_search::debug_text(action), cx);
  }
};

template <>
struct fmt::formatter<vorn::terminal::history_search::HistorySearchEvent>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::history_search::HistorySearchEvent& event,
              format_context& cx) const {
    return fmt::formatter<std::string_view>::format(
        vorn::terminal::history_search::debug_text(event), cx);
  }
};
