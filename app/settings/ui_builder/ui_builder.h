#pragma once

#include <span>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/shortcut/keyboard_shortcut.h"
#include "app/settings/theme/vorn_theme.h"
#include "ui/common/keystroke.h"
#include "ui/core/handles.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/mouse_state.h"
#include "ui/fonts/font_id.h"
#include "ui/ui_components/button.h"
#include "ui/ui_components/checkbox.h"
#include "ui/ui_components/list.h"
#include "ui/ui_components/progress_bar.h"
#include "ui/ui_components/switch.h"
#include "ui/ui_components/text_input.h"
#include "ui/ui_components/toast.h"
#include "ui/ui_components/tooltip.h"
#include "ui/ui_components/ui_component_styles.h"
#include "ui/ui_components/wrappable_text.h"

namespace vorn::ui_builder {

// A button's colour scheme.
enum class ButtonVariant : uint8_t {
  Basic = 0,
  Accent = 1,
  Outlined = 2,
  Warn = 3,
  Error = 4,
  Text = 5
};

enum class ToastFlavor : uint8_t { Success = 0, Error = 1 };

// The three records a link switches between.
struct LinkStyles {
  vuvodo::ui_components::UiComponentStyles normal;
  vuvodo::ui_components::UiComponentStyles hovered;
  vuvodo::ui_components::UiComponentStyles clicked;
};

// Turns the active theme into the look of the small components. A plain value: every call
// computes its colours afresh and returns a new component.
struct UiBuilder {
  theme::VornTheme theme;
  vuvodo::fonts::FamilyId ui_font_family{};
  float ui_font_size = 12.0f;
  float shortcut_font_size = 14.0f;
  // Carried for the views; nothing here reads it.
  float line_height_ratio = 1.2f;

  friend bool operator==(const UiBuilder&, const UiBuilder&) = default;

  // The box every button variant but `Text` starts from.
  vuvodo::ui_components::UiComponentStyles base_styles(vuvodo::fonts::FamilyId font_family,
                                                       std::optional<theme::Fill> background,
                                                       const theme::Fill& border,
                                                       const theme::Fill& text_color,
                                                       float font_size) const;

  vuvodo::ui_components::UiComponentStyles default_button_styles(ButtonVariant variant) const;
  vuvodo::ui_components::UiComponentStyles hovered_button_styles(ButtonVariant variant) const;
  vuvodo::ui_components::UiComponentStyles clicked_button_styles(ButtonVariant variant) const;

  // No label or icon yet; disabled, it shows the clicked look.
  vuvodo::ui_components::Button button(ButtonVariant variant,
                                       vuvodo::MouseStateHandle mouse_state) const;
  // A button whose every state shows `disabled_color` while it is not enabled.
  vuvodo::ui_components::Button reset_button(ButtonVariant variant,
                                             vuvodo::MouseStateHandle mouse_state, bool enabled,
                                             base::ColorU disabled_color) const;
  vuvodo::ui_components::ProgressBar progress_bar(float progress) const;
  vuvodo::ui_components::Toast toast(std::string message, ToastFlavor flavor) const;
  vuvodo::ui_components::Tooltip tool_tip(std::string text) const;
  LinkStyles link_styles() const;
  // `state` is the thumb's pointer state, `mouse_state` the whole switch's.
  // `switch` is a C++ keyword.
  vuvodo::ui_components::Switch switch_component(vuvodo::MouseStateHandle state,
                                                 vuvodo::MouseStateHandle mouse_state) const;
  vuvodo::ui_components::Checkbox checkbox(vuvodo::MouseStateHandle mouse_state) const;
  vuvodo::ui_components::WrappableText span(std::string text) const;
  vuvodo::ui_components::WrappableText paragraph(std::string text) const;
  vuvodo::ui_components::WrappableText wrappable_text(std::string text, bool wrap) const;
  vuvodo::ui_components::List list(std::vector<std::string> items, bool bulleted) const;
  template <typename V>
  vuvodo::ui_components::TextInput<V> text_input(vuvodo::ViewHandle<V> editor) const {
    return {std::move(editor), text_input_styles()};
  }
  // A round icon button; `icon_path` must be a static asset path.
  vuvodo::ui_components::Button animated_button(vuvodo::MouseStateHandle mouse_state,
                                                const char* icon_path, std::optional<float> padding,
                                                float size) const;
  vuvodo::ui_components::Button copy_button(vuvodo::MouseStateHandle mouse_state, float size) const;
  // An info icon that shows `tooltip_text` just above itself while hovered.
  vuvodo::Hoverable info_button_with_tooltip(const std::string& tooltip_text,
                                             vuvodo::MouseStateHandle mouse_state,
                                             float size) const;
  shortcut::KeyboardShortcut keyboard_shortcut(const vuvodo::Keystroke& keystroke) const;
  // A whole key sequence, its keystrokes one after another.
  shortcut::KeyboardShortcut keyboard_shortcut(std::span<const vuvodo::Keystroke> sequence) const;

  // The surface menus, banners and text boxes lie on.
  theme::Fill overlay_background() const;
  theme::Fill outline_color() const;
  vuvodo::ui_components::UiComponentStyles text_input_styles() const;
};

}  // namespace vorn::ui_builder
