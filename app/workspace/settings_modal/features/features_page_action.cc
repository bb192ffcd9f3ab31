/*
 * Gives the features page's actions and values their readable text. Action names come from a table
 * indexed by the variant's position, so the table and the variant in the header must keep the same
 * order. debug_text starts from that name and adds the payload for the types it handles.
 */
#include "app/workspace/settings_modal/features/features_page_action.h"

#include <fmt/format.h>

#include <array>

namespace vorn::settings_modal {

namespace {

// Entry 12, "KeystrokeDefined", belongs to the alternative with index 12. An action inserted in
// the variant needs its name at the same place here, or the names after it shift.
constexpr std::array<std::string_view, 29> kFeaturesActionNames = {
    "ToggleShortcuts",
    "ToggleCopyOnSelect",
    "ToggleNotifications",
    "ToggleRestoreSession",
    "ToggleAutocompleteSymbols",
    "ToggleHonorPS1",
    "ToggleSshWrapper",
    "ToggleQuakeModeEditor",
    "ToggleXRayHover",
    "ToggleLinkTooltip",
    "ToggleCompletionsOpenWhileTyping",
    "QuakeEditorClicked",
    "KeystrokeDefined",
    "QuakeEditorCancel",
    "QuakeEditorSave",
    "QuakeEditorSetPinPosition",
    "QuakeEditorSetPinScreen",
    "QuakeEditorSetWidthPercentage",
    "QuakeEditorSetHeightPercentage",
    "QuakeEditorResetWidthHeight",
    "QuakeEditorTogglePinWindow",
    "OpenUrl",
    "SetExtraMetaKeys",
    "ToggleLeftMetaKey",
    "ToggleRightMetaKey",
    "ToggleLongRunningNotifications",
    "SetLongRunningNotificationThreshold",
    "TogglePasswordPromptNotifications",
    "SetEditor",
};

}  // namespace

std::string_view action_name(const FeaturesPageAction& action) {
  // The index is not checked: the variant must hold a value, and the table must be as long as the
  // variant.
  return kFeaturesActionNames[action.index()];
}

std::string_view pin_position_name(settings::QuakeModePinPosition position) {
  switch (position) {
    case settings::QuakeModePinPosition::Bottom:
      return "Bottom";
    case settings::QuakeModePinPosition::Left:
      return "Left";
    case settings::QuakeModePinPosition::Right:
      return "Right";
    case settings::QuakeModePinPosition::Top:
      // Top shares the final return with any value outside the enum, so every input yields a name.
      break;
  }
  return "Top";
}

std::string display_text(const vuvodo::DisplayIdx& display) {
  if (const auto* external = std::get_if<vuvodo::DisplayIdx::External>(&display.screen)) {
    // The main screen counts as number 1, so external index 0 reads "Screen 2".
    return fmt::format("Screen {}", external->index + 2);
  }
  return "Main Screen";
}

std::string debug_text(const FeaturesPageAction& action) {
  const std::string_view name = action_name(action);
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, fa::KeystrokeDefined>) {
          return fmt::format("{}({})", name, value.keystroke.normalized());
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorSetPinPosition>) {
          return fmt::format("{}({})", name, pin_position_name(value.position));
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorSetPinScreen>) {
          // An absent screen prints as "None", which keeps it distinct from a chosen one, printed
          // inside "Some(...)".
          return fmt::format("{}({})", name,
                             value.screen
                                 ? fmt::format("Some({})", vuvodo::debug_string(*value.screen))
                                 : std::string("None"));
        } else if constexpr (std::is_same_v<T, fa::OpenUrl>) {
          return fmt::format("{}({})", name, value.url);
        } else if constexpr (std::is_same_v<T, fa::SetExtraMetaKeys>) {
          // The doubled braces are fmt's escape for single ones in the output.
          return fmt::format("{}(ExtraMetaKeys {{ left_alt: {}, right_alt: {} }})", name,
                             value.keys.left_alt, value.keys.right_alt);
        } else if constexpr (std::is_same_v<T, fa::SetEditor>) {
          return fmt::format(
              "{}({})", name,
              value.editor ? fmt::format("Some({})", *value.editor) : std::string("None"));
        } else {
          // A new action with a payload also lands here and prints its bare name until it gets a
          // branch above.
          return std::string(name);
        }
      },
      action);
}

}  // namespace vorn::settings_modal
