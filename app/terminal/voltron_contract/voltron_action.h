#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/common/context.h"

namespace vorn::voltron {

// The features the panel over the input can host.
enum class VoltronFeatureName : std::uint8_t { AiCommands = 0, Workflows = 1, History = 2 };

// "A.I. Command Search", "Workflows", "History Search".
std::string_view display_name(VoltronFeatureName name);

// The input's registered action that opens the feature; its key is the feature's shortcut.
std::string_view opening_action_name(VoltronFeatureName name);

// What the panel hands a feature when it opens or switches to it.
struct VoltronMetadata {
  std::optional<std::string> current_directory;
  std::vector<std::string> history_commands;
  std::optional<std::string> input_text;
  vuvodo::Context keymap_context;
};

namespace voltron_action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct SelectAndRefresh {
  VoltronFeatureName name;
  friend bool operator==(const SelectAndRefresh&, const SelectAndRefresh&) = default;
};
struct ToggleDropdown {
  friend bool operator==(const ToggleDropdown&, const ToggleDropdown&) = default;
};
}  // namespace voltron_action

using VoltronAction = std::variant<voltron_action::Close, voltron_action::SelectAndRefresh,
                                   voltron_action::ToggleDropdown>;

// "Close", "SelectAndRefresh(Workflows)", "ToggleDropdown".
std::string debug_text(const VoltronAction& action);

}  // namespace vorn::voltron

template <>
struct fmt::formatter<vorn::voltron::VoltronAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::voltron::VoltronAction& action, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::voltron::debug_text(action), cx);
  }
};
