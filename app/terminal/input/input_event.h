#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace vorn::terminal::input {

// What the input tells the terminal view.
namespace event {
struct CommandExecuted {
  // Keys typed from now on go to the shell, behind the command; else they stay with the input,
  // where the user was typing while the command waited.
  bool keys_follow = true;
  friend bool operator==(const CommandExecuted&, const CommandExecuted&) = default;
};
struct EventLoopClosed {
  friend bool operator==(const EventLoopClosed&, const EventLoopClosed&) = default;
};
struct SelectLastBlock {
  friend bool operator==(const SelectLastBlock&, const SelectLastBlock&) = default;
};
struct Copy {
  friend bool operator==(const Copy&, const Copy&) = default;
};
struct UnhandledModifierKey {
  std::shared_ptr<const std::string> keystroke;
};
struct ClearSelections {
  friend bool operator==(const ClearSelections&, const ClearSelections&) = default;
};
}  // namespace event

using Event = std::variant<event::CommandExecuted, event::EventLoopClosed, event::SelectLastBlock,
                           event::Copy, event::UnhandledModifierKey, event::ClearSelections>;

// The variant's name, with the keystroke for UnhandledModifierKey: `UnhandledModifierKey("cmd-x")`.
std::string debug_text(const Event& event);

}  // namespace vorn::terminal::input

template <>
struct fmt::formatter<vorn::terminal::input::Event> : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::input::Event& event, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::input::debug_text(event), cx);
  }
};
