/*
 * Builds the elements of one row in the keyboard shortcuts list and turns its clicks and key
 * presses into actions that carry the row's index. KeybindingRow::render picks the dimmed row, the
 * plain row or the edit form; all three draw the command itself through render_summary, and
 * render_columns lays out their left and right sides. Nothing here changes a binding: the handlers
 * only dispatch, and a later render shows whatever the row then holds.
 */
#include "app/workspace/settings_modal/keybindings/keybinding_row.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/settings_modal/keybindings/keybindings_view_action.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/save_position.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal::keybindings {
namespace {

namespace ka = keybindings_action;
using vuvodo::ui_components::UiComponentStyles;

constexpr uint8_t kAccentHoverOpacity = 40;
constexpr base::ColorU kConflictBorderColor{194, 128, 0, 255};
constexpr float kConflictBorderWidth = 2;

theme::Fill black_at(uint8_t percent) {
  return theme::Fill::solid({0, 0, 0, 255}).with_opacity(percent);
}

// Even rows are shaded; odd rows have no fill.
std::optional<vuvodo::Fill> zebra_fill(size_t index, const theme::VornTheme& theme) {
  if (index % 2 != 0) return std::nullopt;
  return theme::to_element_fill(
      black_at(theme.detail(&theme::CustomDetails::button_click_opacity, 20)));
}

vuvodo::ElementBox empty() { return vuvodo::boxed(vuvodo::Empty()); }

void dispatch(vuvodo::EventContext& cx, KeybindingsViewAction action) {
  cx.dispatch_typed_action(std::move(action));
}

// The label colour: the theme's main text on the page's overlay, dimmed unless hovered.
base::ColorU label_color(const vuvodo::MouseState& mouse, const theme::VornTheme& theme) {
  const uint8_t overlay = theme.detail(&theme::CustomDetails::overlay_opacity, 20);
  base::ColorU foreground = theme.foreground;
  // An overlay of 20 on an opaque foreground gives 20 / 100 * 255 = 51. The cap below keeps the
  // cast to uint8_t in range when the overlay is above 100.
  const float alpha = static_cast<float>(overlay) / 100.0f * static_cast<float>(foreground.a);
  foreground.a = static_cast<uint8_t>(alpha > 255.0f ? 255.0f : alpha);
  // The text colour is chosen against the background with the overlay blended in, not against the
  // bare theme background.
  const theme::Fill text =
      theme.main_text_color(theme.background.blend(theme::Fill::solid(foreground)));
  // Hover wins over a press: 50 applies only to a label that is clicked but not hovered.
  if (mouse.is_hovered) return text.into_solid();
  return text.with_opacity(mouse.is_clicked ? 50 : 90).into_solid();
}

vuvodo::ElementBox label(std::string text, const vuvodo::MouseStateHandle& state,
                         KeybindingsViewAction on_click, const settings::Settings& settings) {
  vuvodo::Hoverable hoverable(state, [&](const vuvodo::MouseState& mouse) {
    return render_buttons(text, settings, label_color(mouse, settings.theme));
  });
  // The click handler holds its own copy of the action because it runs after this function has
  // returned.
  return vuvodo::boxed(
      std::move(hoverable).on_click([on_click](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                               vuvodo::Vector2F) { dispatch(cx, on_click); }));
}

}  // namespace

vuvodo::ElementBox render_columns(vuvodo::ElementBox left, vuvodo::ElementBox right,
                                  std::optional<vuvodo::Fill> background, bool header,
                                  float right_flex) {
  // The left factor is fixed at 0.7. Callers here pass 0.3 on the right for the summary and 0.5
  // for the lower bands of the edit form.
  auto row =
      vuvodo::Flex::row()
          .with_child(vuvodo::Expanded(0.7f, vuvodo::Align(std::move(left), {-1, 0})))
          .with_child(vuvodo::Expanded(right_flex, vuvodo::Align(std::move(right), {-1, 0})));
  auto box =
      vuvodo::Container(std::move(row))
          .with_padding({.top = 10, .left = 20, .bottom = header ? 20.0f : 10.0f, .right = 20});
  // Without a background the container gets no fill, which is how odd rows stay unshaded.
  if (background) box = std::move(box).with_background(*background);
  return vuvodo::boxed(std::move(box));
}

vuvodo::ElementBox render_text(std::string text, const settings::Settings& settings, bool header,
                               std::optional<std::vector<size_t>> highlights) {
  auto span = settings.ui_builder.span(std::move(text))
                  .with_style(UiComponentStyles{.font_size = settings.ui_font_size +
                                                             (header ? 2.0f : 0.0f)});
  // The indices are moved into the span, so the optional must not be read after this.
  if (highlights) {
    span = std::move(span).with_highlights(
        std::move(*highlights), vuvodo::Highlight{{.weight = vuvodo::fonts::Weight::Bold}, {}});
  }
  return vuvodo::boxed(std::move(span).build());
}

vuvodo::ElementBox render_buttons(std::string label, const settings::Settings& settings,
                                  base::ColorU color) {
  // The left padding is what separates neighbouring labels, since the row that holds them adds no
  // spacing.
  return vuvodo::boxed(vuvodo::Container(vuvodo::Text(std::move(label), settings.ui_font_family,
                                                      settings.ui_font_size)
                                             .with_line_height_ratio(1.2f)
                                             .with_color(color))
                           .with_padding({.left = 10}));
}

// Dimmed is tested first, so a dimmed row ignores is_editing and gets neither hover fill nor click
// handler. That keeps the other rows from being clicked while one is edited.
vuvodo::ElementBox KeybindingRow::render(size_t index, bool dimmed, bool conflict,
                                         const settings::Settings& settings) const {
  const theme::VornTheme& theme = settings.theme;
  const std::optional<vuvodo::Fill> zebra = zebra_fill(index, theme);
  vuvodo::ElementBox row;
  if (dimmed) {
    const uint8_t overlay = theme.detail(&theme::CustomDetails::keybinding_row_overlay_opacity, 40);
    // The summary keeps its zebra fill; the dimming is an overlay on the container around it.
    row = vuvodo::boxed(vuvodo::Container(render_summary(false, index, zebra, conflict, settings))
                            .with_overlay(theme::to_element_fill(black_at(overlay))));
  } else {
    vuvodo::Hoverable hoverable(mouse_states.row, [&](const vuvodo::MouseState& mouse) {
      // The edit form replaces the summary whatever the hover state.
      if (is_editing) return render_clicked(index, conflict, settings);
      const std::optional<vuvodo::Fill> fill =
          mouse.is_hovered ? theme::to_element_fill(theme.accent.with_opacity(kAccentHoverOpacity))
                           : zebra;
      return render_summary(false, index, fill, conflict, settings);
    });
    if (is_editing) {
      // The form gets no row click handler, so a click on one of its labels does not also dispatch
      // KeybindingRowClicked.
      row = vuvodo::boxed(std::move(hoverable));
    } else {
      // The index is captured by value, as the handler outlives this call. It is the row's
      // position in the list as drawn, not an identity of the command.
      row = vuvodo::boxed(std::move(hoverable).on_click(
          [index](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
            dispatch(cx, ka::KeybindingRowClicked{index});
          }));
    }
  }
  // Only row 0 saves its position, so the fixed name stays unique in the list.
  if (index == 0) {
    return vuvodo::boxed(vuvodo::SavePosition(std::move(row), "first_keybinding_setting"));
  }
  return row;
}

vuvodo::ElementBox KeybindingRow::render_summary(bool editing, size_t index,
                                                 std::optional<vuvodo::Fill> background,
                                                 bool conflict,
                                                 const settings::Settings& settings) const {
  // At a font size of 14 this is 5 above and 5 below, so font size and padding add up to 24 at
  // other sizes too.
  const float vertical = (24 - settings.ui_font_size) / 2;
  vuvodo::ElementBox left = vuvodo::boxed(
      vuvodo::Container(
          vuvodo::boxed(settings.ui_builder.span(binding.description.text)
                            .with_style(UiComponentStyles{.font_size = settings.ui_font_size})
                            .build()))
          .with_padding({.top = vertical, .bottom = vertical}));
  vuvodo::ElementBox right = empty();
  // A command without keystrokes shows an empty right column, and then no conflict border either.
  if (!binding.keystrokes.empty()) {
    auto caps = settings.ui_builder.keyboard_shortcut(binding.keystrokes);
    if (conflict) {
      caps = std::move(caps).with_style(
          UiComponentStyles{.border_color = vuvodo::Fill::solid(kConflictBorderColor),
                            .border_width = kConflictBorderWidth});
    }
    right = vuvodo::boxed(std::move(caps).build());
  }
  vuvodo::ElementBox columns =
      render_columns(std::move(left), std::move(right), std::move(background), false, 0.3f);
  // Only the edited row goes on to get a key-down handler; the other rows return here and record
  // nothing.
  if (!editing) return columns;
  return vuvodo::boxed(vuvodo::EventHandler(std::move(columns))
                           .on_keydown([index](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                               const vuvodo::Keystroke& keystroke) {
                             dispatch(cx, ka::KeystrokeDefined{index, keystroke});
                           })
                           .recording_keystrokes());
}

// Stacks three bands: the summary with the key recorder on the full accent, then the prompt, then
// the conflict note beside the three labels, both on the softer accent. The note's column stays in
// place when there is no conflict, so the labels do not shift.
vuvodo::ElementBox KeybindingRow::render_clicked(size_t index, bool conflict,
                                                 const settings::Settings& settings) const {
  const theme::VornTheme& theme = settings.theme;
  const vuvodo::Fill accent = theme::to_element_fill(theme.accent);
  const vuvodo::Fill soft_accent =
      theme::to_element_fill(theme.accent.with_opacity(kAccentHoverOpacity));

  vuvodo::ElementBox conflict_text = empty();
  if (conflict) {
    const std::string text = "This shortcut conflicts with other keybinds";
    std::vector<size_t> every;
    // Listing every index makes the whole note bold. Bytes can stand for characters here because
    // the text is plain ASCII.
    for (size_t i = 0; i < text.size(); ++i) every.push_back(i);
    conflict_text = render_text(text, settings, false, std::move(every));
  }
  vuvodo::ElementBox cancel =
      label("Cancel", mouse_states.cancel, ka::CancelKeyStrokeEditing{index}, settings);
  // The edit form of row 0 saves the place of its Cancel label under a name of its own, beside the
  // one render saves for the whole row.
  if (index == 0) {
    cancel = vuvodo::boxed(vuvodo::SavePosition(std::move(cancel), "first_keybinding_cancel"));
  }
  auto labels =
      vuvodo::Flex::row()
          .with_child(label("Reset to default", mouse_states.reset_to_default,
                            ka::ResetToDefaultKeyStroke{index}, settings))
          .with_child(std::move(cancel))
          .with_child(label("Save", mouse_states.save, ka::ConfirmKeyStroke{index}, settings));
  return vuvodo::boxed(vuvodo::Flex::column()
                           .with_child(render_summary(true, index, accent, conflict, settings))
                           .with_child(vuvodo::Container(render_columns(
                               render_text("Press new keyboard shortcut", settings, false), empty(),
                               soft_accent, false, 0.5f)))
                           .with_child(vuvodo::Container(render_columns(
                               std::move(conflict_text), vuvodo::boxed(std::move(labels)),
                               soft_accent, false, 0.5f))));
}

}  // namespace vorn::settings_modal::keybindings
