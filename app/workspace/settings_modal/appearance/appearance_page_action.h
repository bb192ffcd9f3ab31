#pragma once

#include <string>
#include <variant>

#include "ui/fonts/thin_strokes.h"

namespace vorn::settings_modal {

namespace appearance_action {
#define VORN_APPEARANCE_PLAIN_ACTION(Name)                      \
  struct Name {                                                 \
    friend bool operator==(const Name&, const Name&) = default; \
  }
VORN_APPEARANCE_PLAIN_ACTION(LineHeightEditorResetRatio);
VORN_APPEARANCE_PLAIN_ACTION(SetFontSize);
VORN_APPEARANCE_PLAIN_ACTION(SetLineHeight);
struct SetFontFamily {
  std::string name;
  friend bool operator==(const SetFontFamily&, const SetFontFamily&) = default;
};
struct SetThinStrokes {
  vuvodo::fonts::ThinStrokes mode = vuvodo::fonts::ThinStrokes::OnLowDpiDisplays;
  friend bool operator==(const SetThinStrokes&, const SetThinStrokes&) = default;
};
VORN_APPEARANCE_PLAIN_ACTION(ToggleCompactMode);
VORN_APPEARANCE_PLAIN_ACTION(ToggleRespectSystemTheme);
VORN_APPEARANCE_PLAIN_ACTION(ToggleAllAvailableFonts);
// A theme card's click: 0 the current theme, 1 the light theme of the pair, 2 the dark one.
struct OpenThemeChooser {
  int mode = 0;
  friend bool operator==(const OpenThemeChooser&, const OpenThemeChooser&) = default;
};
// The custom-theme help link.
struct OpenUrl {
  std::string url;
  friend bool operator==(const OpenUrl&, const OpenUrl&) = default;
};
#undef VORN_APPEARANCE_PLAIN_ACTION
}  // namespace appearance_action

namespace aa = appearance_action;
using AppearancePageAction =
    std::variant<aa::LineHeightEditorResetRatio, aa::SetFontSize, aa::SetLineHeight,
                 aa::SetFontFamily, aa::SetThinStrokes, aa::ToggleCompactMode,
                 aa::ToggleRespectSystemTheme, aa::ToggleAllAvailableFonts, aa::OpenThemeChooser,
                 aa::OpenUrl>;

// The variant's name, with the payload in parentheses where there is one.
std::string debug_text(const AppearancePageAction& action);

}  // namespace vorn::settings_modal
