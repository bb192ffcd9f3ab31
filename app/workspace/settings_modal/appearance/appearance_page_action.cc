/*
 * Turns an appearance action into readable text: its name is looked up by variant index, and the
 * four alternatives that carry data add it in parentheses, as in OpenThemeChooser(2).
 */
#include "app/workspace/settings_modal/appearance/appearance_page_action.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "app/services/telemetry/event_values.h"

namespace vorn::settings_modal {

std::string debug_text(const AppearancePageAction& action) {
  // Indexed by action.index(), so the order must match the alternatives of AppearancePageAction.
  // Index 8 gives OpenThemeChooser; an alternative inserted before it without its name here would
  // shift the names that follow.
  static constexpr std::array<std::string_view, 10> kAppearanceActionNames = {
      "LineHeightEditorResetRatio",
      "SetFontSize",
      "SetLineHeight",
      "SetFontFamily",
      "SetThinStrokes",
      "ToggleCompactMode",
      "ToggleRespectSystemTheme",
      "ToggleAllAvailableFonts",
      "OpenThemeChooser",
      "OpenUrl"};
  const std::string_view name = kAppearanceActionNames[action.index()];
  if (const auto* family = std::get_if<aa::SetFontFamily>(&action)) {
    return fmt::format("{}({})", name, family->name);
  }
  if (const auto* strokes = std::get_if<aa::SetThinStrokes>(&action)) {
    return fmt::format("{}({})", name, nlohmann::json(strokes->mode).get<std::string>());
  }
  if (const auto* card = std::get_if<aa::OpenThemeChooser>(&action)) {
    return fmt::format("{}({})", name, card->mode);
  }
  if (const auto* link = std::get_if<aa::OpenUrl>(&action)) {
    return fmt::format("{}({})", name, link->url);
  }
  return std::string(name);
}

}  // namespace vorn::settings_modal
