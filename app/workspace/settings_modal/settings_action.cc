/*
 * Turns a settings action into its log text, with a page toggle wrapping the text of the page
 * action it carries.
 */
#include "app/workspace/settings_modal/settings_action.h"

#include <fmt/format.h>

namespace vorn::settings_modal {

std::string debug_text(const SettingsAction& action) {
  namespace sa = settings_action;
  if (const auto* select = std::get_if<sa::SelectAndRefresh>(&action)) {
    return fmt::format("SelectAndRefresh({})", select->page_index);
  }
  if (const auto* toggle = std::get_if<sa::AppearancePageToggle>(&action)) {
    return fmt::format("AppearancePageToggle({})", debug_text(toggle->action));
  }
  if (const auto* toggle = std::get_if<sa::FeaturesPageToggle>(&action)) {
    return fmt::format("FeaturesPageToggle({})", debug_text(toggle->action));
  }
  // Close is the one alternative left here; a newly added one would also print as Close until it
  // gets its own branch.
  return "Close";
}

}  // namespace vorn::settings_modal
