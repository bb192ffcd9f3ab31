/*
 * Turns the outcome of an update check into the words and help text a screen reader speaks, or
 * into nothing when the caller suppresses it.
 */
#include "app/services/autoupdate/update_announcement.h"

#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::autoupdate {

std::optional<vuvodo::AccessibilityContent> accessibility_content(const UpdateCheckResult& result,
                                                                  bool suppress) {
  using vuvodo::ui_components::AccessibilityRole;
  using vuvodo::ui_components::internal_accessibility_content;
  if (suppress) return std::nullopt;
  // A failed check reads the same as one that found nothing. The error test comes first because a
  // failed result holds no value to look into.
  if (!result || !result->installed) {
    return internal_accessibility_content("No updates available", std::nullopt,
                                          AccessibilityRole::Help);
  }
  return internal_accessibility_content("Update available.",
                                        "Use the command palette to install and relaunch Vorn",
                                        AccessibilityRole::Help);
}

}  // namespace vorn::autoupdate
