#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <variant>

#include "app/workspace/settings_modal/appearance/appearance_page_action.h"
#include "app/workspace/settings_modal/features/features_page_action.h"

namespace vorn::settings_modal {

// The settings window's typed action.
namespace settings_action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
// Show the page at this index and refresh it.
struct SelectAndRefresh {
  size_t page_index = 0;
  friend bool operator==(const SelectAndRefresh&, const SelectAndRefresh&) = default;
};
// A page action performed whether or not the page is on screen.
struct AppearancePageToggle {
  AppearancePageAction action;
  friend bool operator==(const AppearancePageToggle&, const AppearancePageToggle&) = default;
};
struct FeaturesPageToggle {
  FeaturesPageAction action;
  friend bool operator==(const FeaturesPageToggle&, const FeaturesPageToggle&) = default;
};
}  // namespace settings_action

using SettingsAction =
    std::variant<settings_action::Close, settings_action::SelectAndRefresh,
                 settings_action::AppearancePageToggle, settings_action::FeaturesPageToggle>;

// The variant's name, and the payload in parentheses for the last three.
std::string debug_text(const SettingsAction& action);

}  // namespace vorn::settings_modal

// Logged by its debug text.
template <>
struct fmt::formatter<vorn::settings_modal::SettingsAction> : fmt::formatter<std::string> {
  auto format(const vorn::settings_modal::SettingsAction& action, format_context& ctx) const {
    return fmt::formatter<std::string>::format(vorn::settings_modal::debug_text(action), ctx);
  }
};
