/*
 * Builds the pieces that settings pages are put together from: text, buttons, headings,
 * separators, the scrolling frame and the rows that pair a label with a control. The functions
 * keep no state. Fonts and colours come from the settings passed in, while mouse and scroll states
 * come from the caller, who must keep them between renders. Text colours are chosen against the
 * overlay background, so the pieces belong on that surface.
 */
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"

#include <limits>
#include <memory>

#include "app/settings/theme/element_fill.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal {

namespace {

constexpr float kRowsLineHeight = 1.2f;

// Headings and row labels share this, so they differ in size and weight alone; family, colour and
// line height are set in one place.
vuvodo::Text page_text(std::string text, const settings::Settings& settings, float size,
                       vuvodo::fonts::Weight weight) {
  return vuvodo::Text(std::move(text), settings.ui_font_family, size)
      .with_properties({vuvodo::fonts::Style::Normal, weight})
      .with_color(page_text_color(settings))
      .with_line_height_ratio(kRowsLineHeight);
}

}  // namespace

// The theme answers with a fill, while text is drawn here in one colour, hence the reduction to a
// solid.
base::ColorU page_text_color(const settings::Settings& settings) {
  return settings.theme.main_text_color(settings.ui_builder.overlay_background()).into_solid();
}

base::ColorU page_secondary_text_color(const settings::Settings& settings) {
  return settings.theme.sub_text_color(settings.ui_builder.overlay_background()).into_solid();
}

// `selected` chooses the accent variant and changes nothing else. The result is returned unboxed
// and without a click action, so the caller can still add to it.
vuvodo::Hoverable render_page_button(const std::string& title,
                                     const vuvodo::MouseStateHandle& mouse_state,
                                     const settings::Settings& settings, bool selected) {
  auto button = settings.ui_builder.button(
      selected ? ui_builder::ButtonVariant::Accent : ui_builder::ButtonVariant::Text, mouse_state);
  button.content = {vuvodo::ui_components::ButtonContent::Text{title}};
  return std::move(button)
      .with_style({.border_width = 0.0f,
                   .border_radius = vuvodo::ui_components::BorderRadius::pixels(0),
                   .padding = vuvodo::ui_components::Coords{10, 10, 20, 10}})
      .build();
}

// The alignment of -1 across and 0 down puts the title at the left edge, centred in height.
vuvodo::ElementBox render_sub_header(const settings::Settings& settings, std::string title) {
  return vuvodo::boxed(vuvodo::Container(vuvodo::Align(page_text(std::move(title), settings, 16,
                                                                 vuvodo::fonts::Weight::Bold),
                                                       {-1, 0}))
                           .with_padding({.bottom = 15}));
}

vuvodo::ElementBox render_separator(const settings::Settings& settings) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The border starts with all four sides on; turning three off leaves a line one unit thick along
  // the bottom.
  vuvodo::Border bottom =
      vuvodo::Border::all(1, theme::to_element_fill(settings.ui_builder.outline_color()));
  bottom.top = bottom.left = bottom.right = false;
  // The smallest and largest widths are both infinite, so the empty box asks for all the width
  // there is. Its height is 0, which leaves the bottom border as the visible part.
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::ConstrainedBox({{kInf, 0}, {kInf, 0}}, vuvodo::Empty()))
          .with_border(bottom)
          .with_margin({.bottom = 15}));
}

// Takes over `content` and wraps it in a scroll bar. The wheel step follows the terminal's font
// settings, not the page's text size: with a font size of 13 and a ratio of 1.2 a line is 15.6, so
// a notch of three lines moves the page by 46.8.
vuvodo::ElementBox render_page_scroll(const settings::Settings& settings,
                                      const PageScrollStates& states, vuvodo::ElementBox content) {
  const theme::Fill background = settings.ui_builder.overlay_background();
  // The fills are given in order: thumb, hovered thumb, track. The track uses the overlay
  // background itself, so it blends into the page.
  const vuvodo::ScrollbarFills fills{
      theme::to_element_fill(settings.theme.disabled_text_color(background)),
      theme::to_element_fill(settings.theme.main_text_color(background)),
      theme::to_element_fill(background)};
  // A wheel notch moves the page three of the terminal's lines, as it moves the terminal.
  return vuvodo::boxed(
      vuvodo::Scrollable(
          states.bar,
          std::make_unique<vuvodo::ClippedScrollable>(states.position, std::move(content)), fills,
          8.5f)
          .with_wheel_line_height(settings.font_size * settings.line_height_ratio));
}

vuvodo::Hoverable render_info_icon(const settings::Settings& settings,
                                   const vuvodo::MouseStateHandle& mouse_state) {
  return settings.ui_builder.info_button_with_tooltip("Click to learn more about this feature",
                                                      mouse_state, 13);
}

// Lays out one setting, with the label on the left and its control on the right. `secondary_text`
// belongs to the icon's row: it is placed after the icon and is not drawn when `info_icon` is
// empty.
vuvodo::ElementBox render_body_item_with_icon(std::string title,
                                              std::optional<vuvodo::ElementBox> info_icon,
                                              const std::optional<std::string>& secondary_text,
                                              const settings::Settings& settings,
                                              vuvodo::ElementBox control) {
  // `left` starts as the bare label. When there is an icon, it is moved into a row and then
  // assigned that row, so the layout below treats both cases alike.
  vuvodo::ElementBox left =
      vuvodo::boxed(page_text(std::move(title), settings, 13, vuvodo::fonts::Weight::Normal));
  if (info_icon) {
    vuvodo::Flex row =
        vuvodo::Flex::row()
            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
            .with_child(std::move(left))
            .with_child(
                vuvodo::Container(std::move(*info_icon)).with_margin({.top = 1.5f, .left = 2}));
    if (secondary_text) {
      row = std::move(row).with_child(
          vuvodo::Container(settings.ui_builder.span(*secondary_text)
                                .with_style({.font_color = page_secondary_text_color(settings)})
                                .build())
              .with_margin({.left = 8}));
    }
    left = vuvodo::boxed(std::move(row));
  }
  // The label side expands over the free width and so pushes the control to the right edge.
  // Children are aligned at the top, and the label's top padding of 5 lowers it against the
  // control.
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
              .with_child(vuvodo::Expanded(
                  1.0f, vuvodo::Container(vuvodo::Align(std::move(left), {-1, 0}))
                            .with_padding({.top = 5})))
              .with_child(vuvodo::Container(std::move(control)).with_padding({.right = 5})))
          .with_padding({.bottom = 15}));
}

}  // namespace vorn::settings_modal
