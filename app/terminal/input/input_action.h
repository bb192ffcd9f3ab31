#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/terminal/voltron_contract/voltron_action.h"

namespace vorn::terminal::input {

// A feature of the panel over the input.
using VoltronItem = voltron::VoltronFeatureName;

std::string_view debug_text(VoltronItem item);

// What the input's key bindings ask of it.
namespace input_action {
struct SelectAndRefreshVoltron {
  VoltronItem item;
  friend bool operator==(const SelectAndRefreshVoltron&, const SelectAndRefreshVoltron&) = default;
};
struct FocusInputBox {
  friend bool operator==(const FocusInputBox&, const FocusInputBox&) = default;
};
struct CtrlR {
  friend bool operator==(const CtrlR&, const CtrlR&) = default;
};
struct CtrlD {
  friend bool operator==(const CtrlD&, const CtrlD&) = default;
};
struct Up {
  friend bool operator==(const Up&, const Up&) = default;
};
struct Down {
  friend bool operator==(const Down&, const Down&) = default;
};
struct ClearScreen {
  friend bool operator==(const ClearScreen&, const ClearScreen&) = default;
};
// A middle click on the input outside its editor (on the prompt, say) pastes as one on the
// editor does.
struct PastePrimarySelection {
  friend bool operator==(const PastePrimarySelection&, const PastePrimarySelection&) = default;
};
}  // namespace input_action

using InputAction =
    std::variant<input_action::SelectAndRefreshVoltron, input_action::FocusInputBox,
                 input_action::CtrlR, input_action::CtrlD, input_action::Up, input_action::Down,
                 input_action::ClearScreen, input_action::PastePrimarySelection>;

// The variant's name, with the item for SelectAndRefreshVoltron:
// "SelectAndRefreshVoltron(History)".
std::string debug_text(const InputAction& action);

}  // namespace vorn::terminal::input

template <>
struct fmt::formatter<vorn::terminal::input::InputAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::input::InputAction& action, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::input::debug_text(action), cx);
  }
};
