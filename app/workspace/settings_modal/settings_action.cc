#include "app/workspace/settings_modal/settings_action.h"

#include <fmt/format.h>

namespace vorn::settings_modal {

std::string debug_text(const SettingsAction& action) {
  if (const auto* select = std::get_if<settings_action::SelectAndRefresh>(&action)) {
    return fmt::format("SelectAndRefresh({})", select->page_index);
  }
  return "Close";
}

}  // namespace vorn::settings_modal
