/*
 * Derives component styles from the theme held in the builder. Percentages come from the theme's
 * details through Opacities, become translucent foreground layers in foreground_at, and are
 * blended over a surface; text colours are then chosen against a resulting surface or the theme
 * background. The button looks all go through button_styles, while text, lists, checkboxes and
 * links take their colours from the overlay background. Nothing is cached, so a changed theme
 * shows up in the next component built, not in those already handed out.
 */
#include "app/settings/ui_builder/ui_builder.h"

#include <algorithm>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/settings/ui_builder/info_tooltip.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/icon.h"
#include "ui/ui_components/control_fills.h"

namespace vorn::ui_builder {
namespace {

using theme::CustomDetails;
using theme::Fill;
using theme::to_element_fill;
using vuvodo::ui_components::BorderRadius;
using vuvodo::ui_components::Coords;
using vuvodo::ui_components::UiComponentStyles;

// The hovered signal colours keep the same red, green and blue and lower alpha from 255 to 204,
// which is 80 percent, so what lies behind shows through a little.
constexpr base::ColorU kWarning{194, 128, 0, 255};
constexpr base::ColorU kWarningHovered{194, 128, 0, 204};
constexpr base::ColorU kError{188, 54, 42, 255};
constexpr base::ColorU kErrorHovered{188, 54, 42, 204};
// The error toast uses the warning colour's channels, not those of kError, at alpha 178.
constexpr base::ColorU kErrorToast{194, 128, 0, 178};
constexpr base::ColorU kClickedBorderOverlay{0, 0, 0, 76};
constexpr base::ColorU kWhite{255, 255, 255, 255};
constexpr Coords kBoxPadding{5, 5, 15, 15};

// Selects one of the looks in button_styles. Disabled is not a state here: button() reuses the
// clicked look for it.
enum class PointerState { Normal, Hovered, Clicked };

// Percentages that the theme's details can tune, with their defaults.
struct Opacities {
  // These stay plain ints so that two can be added before being narrowed: a hovered Basic button
  // by default asks for 10 + 30 = 40 percent.
  int overlay;
  int outline;
  int foreground_button;
  int accent_button;
  int button_hover;
  int button_click;
  int block_selection;

  explicit Opacities(const theme::VornTheme& t)
      : overlay(t.detail(&CustomDetails::overlay_opacity, 20)),
        outline(t.detail(&CustomDetails::outline_opacity, 12)),
        foreground_button(t.detail(&CustomDetails::foreground_button_opacity, 30)),
        accent_button(t.detail(&CustomDetails::accent_button_opacity, 0)),
        button_hover(t.detail(&CustomDetails::button_hover_opacity, 10)),
        button_click(t.detail(&CustomDetails::button_click_opacity, 20)),
        block_selection(t.detail(&CustomDetails::block_selection_opacity, 10)) {}
};

// The theme's foreground at `percent` of its alpha; a custom theme's sum of two percentages
// past 255 is held at 255.
Fill foreground_at(const theme::VornTheme& t, int percent) {
  // Clamping has to come before the cast. Without it a sum of 300 would wrap to 44 and give a
  // faint layer instead of a strong one, and -5 would turn into 251.
  return Fill::solid(
      theme::scale_alpha(t.foreground, static_cast<uint8_t>(std::clamp(percent, 0, 255))));
}

}  // namespace

// Lays the foreground over the theme background, at 20 percent unless the theme's details say
// otherwise. Text colours computed against this surface rely on the component really being drawn
// on it.
Fill UiBuilder::overlay_background() const {
  return theme.background.blend(foreground_at(theme, Opacities(theme).overlay));
}

Fill UiBuilder::outline_color() const { return foreground_at(theme, Opacities(theme).outline); }

// Fills in the frame shared by the boxed button looks. Since the border width is 1 whatever the
// colours, moving between pointer states does not change the width of the edge.
UiComponentStyles UiBuilder::base_styles(vuvodo::fonts::FamilyId font_family,
                                         std::optional<Fill> background, const Fill& border,
                                         const Fill& text_color, float font_size) const {
  UiComponentStyles style{
      .border_color = to_element_fill(border),
      .font_family_id = font_family,
      .border_width = 1.0f,
      .border_radius = BorderRadius::pixels(4),
      .font_size = font_size,
      .padding = kBoxPadding,
      .font_color = text_color.into_solid(),
  };
  // Without a background the field stays unset, which is how the Outlined button remains
  // see-through at rest and on hover.
  if (background) style.background = to_element_fill(*background);
  return style;
}

namespace {

// Works out one look for a variant and a pointer state. Basic and Accent go through `tinted`, Warn
// and Error through `signal`, Outlined has its own branch, and Text falls out of the switch to the
// plain record at the end.
UiComponentStyles button_styles(const UiBuilder& b, ButtonVariant variant, PointerState state) {
  const theme::VornTheme& t = b.theme;
  const Opacities o(t);
  // Black at the click percentage: the default of 20 gives an alpha of 51 out of 255.
  const Fill darkening =
      Fill::solid(theme::scale_alpha({0, 0, 0, 255}, static_cast<uint8_t>(o.button_click)));
  const Fill clicked_border = Fill::solid(kClickedBorderOverlay);

  // Background, border and text colour for a filled button over `normal`.
  auto filled = [&](const Fill& bg, const Fill& border) {
    // The text colour is picked from the final background, so it follows when a tint or a
    // darkening changes that background.
    return b.base_styles(b.ui_font_family, bg, border, t.main_text_color(bg), b.ui_font_size);
  };
  // The Basic and Accent schemes: `surface` tinted by the foreground.
  auto tinted = [&](const Fill& surface, int opacity) {
    // With default details a Basic button tints its surface by 30 percent at rest and 40 on hover,
    // and an Accent button by 0 and then 10. A click drops the tint altogether and darkens the
    // bare surface instead.
    switch (state) {
      case PointerState::Normal: {
        const Fill bg = surface.blend(foreground_at(t, opacity));
        // At rest the border's extra layer has zero alpha, so the edge does not stand out from the
        // fill. On hover the layer is 20 percent of the foreground, a fixed figure that the
        // details do not tune.
        return filled(bg, bg.blend(foreground_at(t, 0)));
      }
      case PointerState::Hovered: {
        const Fill bg = surface.blend(foreground_at(t, o.button_hover + opacity));
        return filled(bg, bg.blend(foreground_at(t, 20)));
      }
      // Clicked leaves the switch for the code below it, which also gives the lambda a return on
      // every path.
      case PointerState::Clicked:
        break;
    }
    const Fill bg = surface.blend(darkening);
    return filled(bg, bg.blend(clicked_border));
  };
  // The Warn and Error schemes: fixed colours.
  auto signal = [&](base::ColorU normal, base::ColorU hovered) {
    switch (state) {
      case PointerState::Normal:
        return filled(Fill::solid(normal), Fill::solid(normal));
      case PointerState::Hovered: {
        const Fill bg = Fill::solid(hovered);
        return filled(bg, bg.blend(foreground_at(t, 20)));
      }
      case PointerState::Clicked:
        break;
    }
    // A click goes back to the opaque colour, not the hovered one, and is told apart from the
    // resting look by its darker border.
    const Fill bg = Fill::solid(normal);
    return filled(bg, bg.blend(clicked_border));
  };

  switch (variant) {
    case ButtonVariant::Basic:
      return tinted(t.background, o.foreground_button);
    case ButtonVariant::Accent:
      return tinted(t.accent, o.accent_button);
    case ButtonVariant::Outlined: {
      const Fill sub_text = t.sub_text_color(t.background);
      // At rest and on hover there is no fill, so the text colour is chosen against the theme
      // background; only the border changes, from a 20 percent foreground to the accent.
      if (state == PointerState::Normal) {
        return b.base_styles(b.ui_font_family, std::nullopt, foreground_at(t, 20), sub_text,
                             b.ui_font_size);
      }
      if (state == PointerState::Hovered) {
        return b.base_styles(b.ui_font_family, std::nullopt, t.accent, sub_text, b.ui_font_size);
      }
      // Clicking fills the button with the accent, so the text must be chosen again for that fill;
      // `filled` does this in place of the muted colour used above.
      const Fill bg = t.accent.blend(foreground_at(t, o.accent_button));
      return filled(bg, bg.blend(clicked_border));
    }
    case ButtonVariant::Warn:
      return signal(kWarning, kWarningHovered);
    case ButtonVariant::Error:
      return signal(kError, kErrorHovered);
    case ButtonVariant::Text:
      break;
  }
  // The Text variant sets neither border, padding nor background. Hovered and clicked look the
  // same here: both swap the muted text colour for the main one.
  const Fill text = state == PointerState::Normal ? t.sub_text_color(t.background)
                                                  : t.main_text_color(t.background);
  return {.font_family_id = b.ui_font_family,
          .font_size = b.ui_font_size,
          .font_color = text.into_solid()};
}

}  // namespace

// These three wrappers fix the pointer state and leave the rest to button_styles, so a change to a
// scheme belongs there.
UiComponentStyles UiBuilder::default_button_styles(ButtonVariant variant) const {
  return button_styles(*this, variant, PointerState::Normal);
}
UiComponentStyles UiBuilder::hovered_button_styles(ButtonVariant variant) const {
  return button_styles(*this, variant, PointerState::Hovered);
}
UiComponentStyles UiBuilder::clicked_button_styles(ButtonVariant variant) const {
  return button_styles(*this, variant, PointerState::Clicked);
}

vuvodo::ui_components::Button UiBuilder::button(ButtonVariant variant,
                                                vuvodo::MouseStateHandle mouse_state) const {
  // Worked out once because it fills two fields below, clicked and disabled.
  UiComponentStyles clicked = clicked_button_styles(variant);
  return {
      .content = {},
      .default_style = default_button_styles(variant),
      .hovered_style = hovered_button_styles(variant),
      .clicked_style = clicked,
      .disabled_style = clicked,
      .mouse_state = std::move(mouse_state),
      .disabled = false,
  };
}

vuvodo::ui_components::Button UiBuilder::reset_button(ButtonVariant variant,
                                                      vuvodo::MouseStateHandle mouse_state,
                                                      bool enabled,
                                                      base::ColorU disabled_color) const {
  vuvodo::ui_components::Button built = button(variant, std::move(mouse_state));
  // An enabled button keeps the variant's own colours. Otherwise only a font colour is passed on,
  // so the background and border still come from the variant.
  if (enabled) return built;
  return std::move(built).with_style({.font_color = disabled_color});
}

vuvodo::ui_components::ProgressBar UiBuilder::progress_bar(float progress) const {
  return {.style = {.background = to_element_fill(theme.background),
                    .foreground = to_element_fill(theme.accent),
                    .width = 70.0f,
                    .height = 2.0f},
          .progress = progress};
}

vuvodo::ui_components::Toast UiBuilder::toast(std::string message, ToastFlavor flavor) const {
  // The same mix as a clicked Outlined button: the accent with the accent button percentage of
  // foreground over it, which is the bare accent at the default of 0.
  const Fill surface = theme.accent.blend(foreground_at(theme, Opacities(theme).accent_button));
  const Fill error_surface = Fill::solid(kErrorToast);
  // Both looks are filled in whatever the flavor, and `highlighted` alone tells them apart. The
  // highlight record carries just the three colours; size, padding, margin and font are given in
  // the main style.
  return {
      .text = std::move(message),
      .style = {.background = to_element_fill(surface),
                .border_color = to_element_fill(theme.button_click_opacity(surface)),
                .font_family_id = ui_font_family,
                .border_radius = BorderRadius::pixels(8),
                .font_size = 13.0f,
                .padding = Coords::uniform(15),
                .margin = Coords{28, 10, 0, 0},
                .font_color = theme.main_text_color(surface).into_solid()},
      .highlight_style = {.background = to_element_fill(error_surface),
                          .border_color =
                              to_element_fill(theme.button_click_opacity(error_surface)),
                          .font_color = theme.main_text_color(error_surface).into_solid()},
      .highlighted = flavor == ToastFlavor::Error,
  };
}

vuvodo::ui_components::Tooltip UiBuilder::tool_tip(std::string text) const {
  return {.text = std::move(text),
          .style = {.background = to_element_fill(theme.background),
                    .border_color = to_element_fill(outline_color()),
                    .font_family_id = ui_font_family,
                    .border_width = 1.0f,
                    .border_radius = BorderRadius::pixels(4),
                    .font_size = 10.0f,
                    .padding = Coords{6, 6, 14, 14},
                    .font_color = theme.main_text_color(theme.background).into_solid()}};
}

LinkStyles UiBuilder::link_styles() const {
  // The accent is resolved against the overlay background, so a translucent accent gives the
  // colour it would have on that surface. The border width is set here without a colour, so
  // hovering adds colour to the edge and not width.
  const UiComponentStyles normal{
      .font_family_id = ui_font_family,
      .border_width = 1.0f,
      .font_size = ui_font_size,
      .font_color = theme.accent.on_background(overlay_background()).into_solid()};
  UiComponentStyles active = normal;
  active.border_color = to_element_fill(theme.accent);
  // Hovered and clicked links share one record.
  return {normal, active, active};
}

vuvodo::ui_components::Switch UiBuilder::switch_component(
    vuvodo::MouseStateHandle state, vuvodo::MouseStateHandle mouse_state) const {
  const UiComponentStyles base{.margin = Coords{5, 5, 0, 5}};
  // The parameter is the element library's Fill, not the theme's, because the unchecked track
  // colour already comes in that type. The two tracks differ in nothing but this background.
  auto track = [&](vuvodo::Fill background) {
    return UiComponentStyles::merge(
        base, {.background = background,
               .border_color = vuvodo::Fill::solid(kWhite),
               .font_family_id = ui_font_family,
               .border_width = 1.0f,
               .border_radius = BorderRadius::pixels(4),
               .font_size = ui_font_size,
               .padding = kBoxPadding,
               .font_color = theme.main_text_color(overlay_background()).into_solid()});
  };
  // The names cross over here: `state` goes to the field called mouse_state, and `mouse_state`
  // goes to switch_mouse_state. Both have the same type, so the compiler would not notice a swap.
  return {.mouse_state = std::move(state),
          .switch_mouse_state = std::move(mouse_state),
          .hover_halo = 10.0f,
          .checked = false,
          .default_style = track(vuvodo::ui_components::TRACK_COLOR),
          .checked_style = track(to_element_fill(theme.accent))};
}

vuvodo::ui_components::Checkbox UiBuilder::checkbox(vuvodo::MouseStateHandle mouse_state) const {
  const Fill overlay = overlay_background();
  // The label is muted while unchecked and takes the main text colour once checked, both measured
  // against the overlay background.
  const UiComponentStyles unchecked{.border_color = to_element_fill(outline_color()),
                                    .font_family_id = ui_font_family,
                                    .border_width = 1.0f,
                                    .border_radius = BorderRadius::pixels(4),
                                    .font_size = ui_font_size,
                                    .padding = kBoxPadding,
                                    .font_color = theme.sub_text_color(overlay).into_solid()};
  // Copied before the box overrides are merged, so the 1.5 border below belongs to the unchecked
  // look and the checked one keeps 1.
  UiComponentStyles checked = unchecked;
  checked.background = to_element_fill(theme.accent);
  checked.font_color = theme.main_text_color(overlay).into_solid();
  // The merged values replace the shared ones: the font size becomes 12 even when ui_font_size is,
  // say, 16, and the corner radius drops from 4 to 2.
  return {
      .default_style = UiComponentStyles::merge(
          unchecked,
          {.border_width = 1.5f, .border_radius = BorderRadius::pixels(2), .font_size = 12.0f}),
      .checked_style = UiComponentStyles::merge(
          checked, {.border_radius = BorderRadius::pixels(2), .font_size = 12.0f}),
      .disabled_style = std::nullopt,
      .check_icon = {"svg/check-thick.svg", kWhite},
      .disabled = false,
      .checked = false,
      .mouse_state = std::move(mouse_state),
  };
}

namespace {

// One record for spans, paragraphs and lists, so all three change together. The text colour is
// chosen against the same overlay fill that is set as the background.
UiComponentStyles text_styles(const UiBuilder& b) {
  const Fill overlay = b.overlay_background();
  return {.background = to_element_fill(overlay),
          .border_color = to_element_fill(b.outline_color()),
          .font_family_id = b.ui_font_family,
          .border_width = 1.0f,
          .border_radius = BorderRadius::pixels(4),
          .font_size = b.ui_font_size,
          .padding = kBoxPadding,
          .font_color = b.theme.main_text_color(overlay).into_solid()};
}

}  // namespace

vuvodo::ui_components::WrappableText UiBuilder::span(std::string text) const {
  return wrappable_text(std::move(text), false);
}

vuvodo::ui_components::WrappableText UiBuilder::paragraph(std::string text) const {
  return wrappable_text(std::move(text), true);
}

// Spans and paragraphs both end here and differ only in soft wrapping, which is off for a span and
// on for a paragraph.
vuvodo::ui_components::WrappableText UiBuilder::wrappable_text(std::string text, bool wrap) const {
  return {
      .text = std::move(text), .style = text_styles(*this), .highlights = {}, .soft_wrap = wrap};
}

vuvodo::ui_components::List UiBuilder::list(std::vector<std::string> items, bool bulleted) const {
  return {.style = text_styles(*this), .items = std::move(items), .bulleted = bulleted};
}

// Used by the text_input template in the header. The border is a fixed 20 percent of the
// foreground and does not follow the theme's outline percentage, and no font is set.
UiComponentStyles UiBuilder::text_input_styles() const {
  return {.background = to_element_fill(theme.background),
          .border_color = to_element_fill(foreground_at(theme, 20)),
          .border_width = 1.0f,
          .border_radius = BorderRadius::pixels(4),
          .padding = Coords::uniform(10)};
}

vuvodo::ui_components::Button UiBuilder::animated_button(vuvodo::MouseStateHandle mouse_state,
                                                         const char* icon_path,
                                                         std::optional<float> padding,
                                                         float size) const {
  const Fill overlay = overlay_background();
  // Equal width and height with a 50 percent radius make the button a circle; unequal sides would
  // not.
  UiComponentStyles normal{
      .width = size, .height = size, .border_radius = BorderRadius::percentage(50)};
  // Without a padding the field stays unset, which is not the same as passing 0.
  if (padding) normal.padding = Coords::uniform(*padding);
  UiComponentStyles hovered = normal;
  // The accent at the block selection percentage, 10 by default, resolved against the overlay
  // background to give the hover disc.
  hovered.background = to_element_fill(
      theme.accent.with_opacity(static_cast<uint8_t>(Opacities(theme).block_selection))
          .on_background(overlay));
  // Each look is copied from the one before, so the click keeps the hover disc and adds an accent
  // ring 2 wide. Changing the order of these steps would lose one of them.
  UiComponentStyles clicked = hovered;
  clicked.border_color = to_element_fill(theme.accent);
  clicked.border_width = 2.0f;
  return {
      .content = {vuvodo::ui_components::ButtonContent::Icon{
          {icon_path, theme.accent.on_background(overlay).into_solid()}}},
      .default_style = normal,
      .hovered_style = hovered,
      .clicked_style = clicked,
      .disabled_style = std::nullopt,
      .mouse_state = std::move(mouse_state),
      .disabled = false,
  };
}

vuvodo::ui_components::Button UiBuilder::copy_button(vuvodo::MouseStateHandle mouse_state,
                                                     float size) const {
  const base::ColorU text = theme.main_text_color(overlay_background()).into_solid();
  base::ColorU faded = text;
  // Keeps 80 percent of the text's alpha, cut down to a whole number: 255 becomes 204.
  faded.a = static_cast<uint8_t>(static_cast<float>(text.a) * 0.8f);
  const UiComponentStyles normal{.width = size, .height = size};
  // Hover and click share this record. The resting look sets no font colour, leaving the icon with
  // the full text colour it is given below.
  const UiComponentStyles pointed{.width = size, .height = size, .font_color = faded};
  return {
      .content = {vuvodo::ui_components::ButtonContent::Icon{{"svg/copy.svg", text}}},
      .default_style = normal,
      .hovered_style = pointed,
      .clicked_style = pointed,
      .disabled_style = std::nullopt,
      .mouse_state = std::move(mouse_state),
      .disabled = false,
  };
}

vuvodo::Hoverable UiBuilder::info_button_with_tooltip(const std::string& tooltip_text,
                                                      vuvodo::MouseStateHandle mouse_state,
                                                      float size) const {
  vuvodo::ElementBox icon = vuvodo::boxed(vuvodo::Container(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({size, size}),
      vuvodo::Icon("svg/info.svg", theme.main_text_color(overlay_background()).into_solid()))));
  return vuvodo::Hoverable(std::move(mouse_state),
                           [&](const vuvodo::MouseState& state) {
                             // The lambda holds references to locals and moves the icon out, so it
                             // must run while the Hoverable is being constructed, and just once: a
                             // second call would find the icon already moved from.
                             return info_button_hover_element(std::move(icon), *this, tooltip_text,
                                                              state);
                           })
      .with_cursor(vuvodo::Cursor::PointingHand);
}

shortcut::KeyboardShortcut UiBuilder::keyboard_shortcut(const vuvodo::Keystroke& keystroke) const {
  // Views the single keystroke as a sequence of one without copying it. The span argument selects
  // the other overload, so this does not call itself.
  return keyboard_shortcut(std::span(&keystroke, 1));
}

shortcut::KeyboardShortcut UiBuilder::keyboard_shortcut(
    std::span<const vuvodo::Keystroke> sequence) const {
  // Keys are sized by shortcut_font_size, apart from the ui_font_size used elsewhere, while the
  // height stays 24, so a larger font does not make the key taller.
  return shortcut::KeyboardShortcut::create(
      sequence, {.background = to_element_fill(theme.background),
                  .font_family_id = ui_font_family,
                  .height = 24.0f,
                  .border_radius = BorderRadius::pixels(4),
                  .font_size = shortcut_font_size,
                  .padding = Coords{0, 0, 6, 6},
                  .margin = Coords{0, 0, 3, 0},
                  .font_color = theme.hint_text_color(theme.background).into_solid()});
}

}  // namespace vorn::ui_builder
