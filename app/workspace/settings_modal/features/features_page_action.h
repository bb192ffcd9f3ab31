/*
 * Defines the actions the features page can raise, one small struct per action, and the variant
 * that carries any one of them. A handler tells them apart by type, while action_name uses the
 * position in the variant, which makes the order of the alternatives part of the contract. Every
 * struct compares by value, so two whole actions can be compared with ==. The text functions
 * declared at the end turn actions and their values into words.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/settings/quake_mode_settings.h"
#include "app/settings/settings.h"
#include "app/terminal/file_links/editor.h"
#include "ui/common/keystroke.h"
#include "ui/core/display_idx.h"

namespace vorn::settings_modal {

// The hotkey-window editor: off, showing the stored hotkey, or recording a new one.
enum class QuakeEditorState { Off = 0, Summary = 1, Clicked = 2 };

namespace features_action {
// Makes an action without data. The defaulted == makes any two values of one such type equal, and
// the variant needs it on every alternative for its own comparison. The macro leaves out the
// closing semicolon, so each use must supply it.
#define VORN_FEATURES_PLAIN_ACTION(Name)                        \
  struct Name {                                                 \
    friend bool operator==(const Name&, const Name&) = default; \
  }
VORN_FEATURES_PLAIN_ACTION(ToggleShortcuts);
VORN_FEATURES_PLAIN_ACTION(ToggleCopyOnSelect);
VORN_FEATURES_PLAIN_ACTION(ToggleNotifications);
VORN_FEATURES_PLAIN_ACTION(ToggleRestoreSession);
VORN_FEATURES_PLAIN_ACTION(ToggleAutocompleteSymbols);
VORN_FEATURES_PLAIN_ACTION(ToggleHonorPS1);
VORN_FEATURES_PLAIN_ACTION(ToggleSshWrapper);
VORN_FEATURES_PLAIN_ACTION(ToggleQuakeModeEditor);
VORN_FEATURES_PLAIN_ACTION(ToggleXRayHover);
VORN_FEATURES_PLAIN_ACTION(ToggleLinkTooltip);
VORN_FEATURES_PLAIN_ACTION(ToggleCompletionsOpenWhileTyping);
VORN_FEATURES_PLAIN_ACTION(QuakeEditorClicked);
// The defaulted comparison covers the keystroke, so two recordings are equal only when their
// keystrokes are.
struct KeystrokeDefined {
  vuvodo::Keystroke keystroke;
  friend bool operator==(const KeystrokeDefined&, const KeystrokeDefined&) = default;
};
VORN_FEATURES_PLAIN_ACTION(QuakeEditorCancel);
VORN_FEATURES_PLAIN_ACTION(QuakeEditorSave);
// Holds Top unless a position is given, so a default-made action is still well defined.
struct QuakeEditorSetPinPosition {
  settings::QuakeModePinPosition position = settings::QuakeModePinPosition::Top;
  friend bool operator==(const QuakeEditorSetPinPosition&,
                         const QuakeEditorSetPinPosition&) = default;
};
// An empty value is a choice of its own, meaning no particular screen, and is not equal to any
// display.
struct QuakeEditorSetPinScreen {
  std::optional<vuvodo::DisplayIdx> screen;
  friend bool operator==(const QuakeEditorSetPinScreen&, const QuakeEditorSetPinScreen&) = default;
};
// This action and the height one carry no number, so the handler has to obtain the percentage
// elsewhere.
VORN_FEATURES_PLAIN_ACTION(QuakeEditorSetWidthPercentage);
VORN_FEATURES_PLAIN_ACTION(QuakeEditorSetHeightPercentage);
VORN_FEATURES_PLAIN_ACTION(QuakeEditorResetWidthHeight);
VORN_FEATURES_PLAIN_ACTION(QuakeEditorTogglePinWindow);
struct OpenUrl {
  std::string url;
  friend bool operator==(const OpenUrl&, const OpenUrl&) = default;
};
// Carries the complete settings for both sides, unlike the two toggles below, which name a side
// and leave the new state to the handler.
struct SetExtraMetaKeys {
  settings::ExtraMetaKeys keys;
  friend bool operator==(const SetExtraMetaKeys&, const SetExtraMetaKeys&) = default;
};
VORN_FEATURES_PLAIN_ACTION(ToggleLeftMetaKey);
VORN_FEATURES_PLAIN_ACTION(ToggleRightMetaKey);
VORN_FEATURES_PLAIN_ACTION(ToggleLongRunningNotifications);
// Says only that the threshold is to be set; the value does not travel with it.
VORN_FEATURES_PLAIN_ACTION(SetLongRunningNotificationThreshold);
VORN_FEATURES_PLAIN_ACTION(TogglePasswordPromptNotifications);
// Empty means no specific editor, which debug_text prints as "None".
struct SetEditor {
  std::optional<file_links::Editor> editor;
  friend bool operator==(const SetEditor&, const SetEditor&) = default;
};
#undef VORN_FEATURES_PLAIN_ACTION
}  // namespace features_action

namespace fa = features_action;
using FeaturesPageAction =
    std::variant<fa::ToggleShortcuts, fa::ToggleCopyOnSelect, fa::ToggleNotifications,
                 fa::ToggleRestoreSession, fa::ToggleAutocompleteSymbols, fa::ToggleHonorPS1,
                 fa::ToggleSshWrapper, fa::ToggleQuakeModeEditor, fa::ToggleXRayHover,
                 fa::ToggleLinkTooltip, fa::ToggleCompletionsOpenWhileTyping,
                 fa::QuakeEditorClicked, fa::KeystrokeDefined, fa::QuakeEditorCancel,
                 fa::QuakeEditorSave, fa::QuakeEditorSetPinPosition, fa::QuakeEditorSetPinScreen,
                 fa::QuakeEditorSetWidthPercentage, fa::QuakeEditorSetHeightPercentage,
                 fa::QuakeEditorResetWidthHeight, fa::QuakeEditorTogglePinWindow, fa::OpenUrl,
                 fa::SetExtraMetaKeys, fa::ToggleLeftMetaKey, fa::ToggleRightMetaKey,
                 fa::ToggleLongRunningNotifications, fa::SetLongRunningNotificationThreshold,
                 fa::TogglePasswordPromptNotifications, fa::SetEditor>;
// Stops the build when an alternative is added or removed, as a reminder to update the name table
// too. It checks the count alone: swapping two alternatives passes and would swap their names.
static_assert(std::variant_size_v<FeaturesPageAction> == 29);

// The variant's name.
std::string_view action_name(const FeaturesPageAction& action);
// The name, with the payload in parentheses where there is one.
std::string debug_text(const FeaturesPageAction& action);

// "Main Screen", or "Screen " and the external screen's number counted from 2.
std::string display_text(const vuvodo::DisplayIdx& display);
// The result views a string literal, so it stays valid for the whole run and can be kept without
// copying.
std::string_view pin_position_name(settings::QuakeModePinPosition position);

}  // namespace vorn::settings_modal
