#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace vorn::settings_modal {

// The settings window's typed action. The page toggles join once the pages they reach exist.
namespace settings_action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
// Show the page at this index and refresh it.
struct SelectAndRefresh {
  size_t page_index = 0;
  friend bool operator==(const SelectAndRefresh&, const SelectAndRefresh&) = default;
};
}  // namespace settings_action

using SettingsAction = std::variant<settings_action::Close, settings_action::SelectAndRefresh>;

// The variant's name, and the page index in parentheses for `SelectAndRefresh`.
std::string debug_text(const SettingsAction& action);

}  // namespace vorn::settings_modal
