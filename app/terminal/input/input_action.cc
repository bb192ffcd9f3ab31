#include "app/terminal/input/input_action.h"

namespace vorn::terminal::input {

std::string_view debug_text(VoltronItem item) {
  switch (item) {
    case VoltronItem::AiCommands:
      return "AiCommands";
    case VoltronItem::Workflows:
      return "Workflows";
    case VoltronItem::History:
      return "History";
  }
  return "VoltronItem";
}

std::string debug_text(const InputAction& action) {
  namespace a = input_action;
  struct Name {
    std::string operator()(const a::SelectAndRefreshVoltron& select) const {
      return fmt::format("SelectAndRefreshVoltron({})", debug_text(select.item));
    }
    std::string operator()(const a::FocusInputBox&) const { return "FocusInputBox"; }
    std::string operator()(const a::CtrlR&) const { return "CtrlR"; }
    std::string operator()(const a::CtrlD&) const { return "CtrlD"; }
    std::string operator()(const a::Up&) const { return "Up"; }
    std::string operator()(const a::Down&) const { return "Down"; }
    std::string operator()(const a::ClearScreen&) const { return "ClearScreen"; }
    std::string operator()(const a::PastePrimarySelection&) const {
      return "PastePrimarySelection";
    }
  };
  return std::visit(Name{}, action);
}

}  // namespace vorn::terminal::input
