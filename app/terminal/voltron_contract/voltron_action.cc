/*
 * Maps features and actions to fixed text for labels, action lookup and logs. The feature switches
 * name each enumerator and have no default, so a compiler can warn when one is added; a value
 * outside the enum falls through to History's text.
 */
#include "app/terminal/voltron_contract/voltron_action.h"

namespace vorn::voltron {
namespace {

std::string_view variant_name(VoltronFeatureName name) {
  switch (name) {
    case VoltronFeatureName::AiCommands:
      return "AiCommands";
    case VoltronFeatureName::Workflows:
      return "Workflows";
    case VoltronFeatureName::History:
      return "History";
  }
  return "History";
}

}  // namespace

std::string_view display_name(VoltronFeatureName name) {
  switch (name) {
    case VoltronFeatureName::AiCommands:
      return "A.I. Command Search";
    case VoltronFeatureName::Workflows:
      return "Workflows";
    case VoltronFeatureName::History:
      return "History Search";
  }
  return "History Search";
}

// These strings are lookup keys, not labels: each must equal the name its input action is
// registered under, or the feature's shortcut can't be found.
std::string_view opening_action_name(VoltronFeatureName name) {
  switch (name) {
    case VoltronFeatureName::AiCommands:
      return "input:toggle_natural_language_command_search";
    case VoltronFeatureName::Workflows:
      return "input:toggle_workflows";
    case VoltronFeatureName::History:
      return "input:search_command_history";
  }
  return "input:search_command_history";
}

std::string debug_text(const VoltronAction& action) {
  if (const auto* select = std::get_if<voltron_action::SelectAndRefresh>(&action)) {
    return fmt::format("SelectAndRefresh({})", variant_name(select->name));
  }
  if (std::holds_alternative<voltron_action::ToggleDropdown>(action)) return "ToggleDropdown";
  // Close is what remains after the two checks above, so a new alternative needs its own branch or
  // it prints as "Close".
  return "Close";
}

}  // namespace vorn::voltron
