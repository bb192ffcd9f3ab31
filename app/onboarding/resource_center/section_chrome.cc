/*
 * Builds the frame that the resource center's sections share: header row, divider, rounded box and
 * item background. The functions keep no state; each reads colours and fonts from the settings or
 * theme it is given and returns a new element or fill. Whether a section is expanded and what a
 * click does belong to the caller, which passes both in.
 */
#include "app/onboarding/resource_center/section_chrome.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "ui/common/cursor.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/icon.h"
#include "ui/elements/size_constraint.h"

namespace vorn::resource_center {

using theme::to_element_fill;

vuvodo::ElementBox render_section_header(const settings::Settings& settings,
                                         const std::string& title,
                                         const std::optional<std::string>& counter, bool expanded,
                                         const vuvodo::MouseStateHandle& state,
                                         std::optional<vuvodo::Hoverable::ClickCallback> on_click) {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  const vuvodo::ui_components::UiComponentStyles title_style{
      .font_family_id = settings.ui_font_family,
      .font_size = 14,
      .font_weight = vuvodo::fonts::Weight::Semibold};
  vuvodo::Hoverable header(state, [&](const vuvodo::MouseState& mouse) {
    vuvodo::Flex row = vuvodo::Flex::row()
                           .with_main_axis_size(vuvodo::MainAxisSize::Max)
                           .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
    // The expanding title takes the width left over, which pushes the counter and chevron to the
    // right edge; the -1 alignment holds the text at the left of that space.
    row.add_child(vuvodo::boxed(vuvodo::Expanded(
        1, vuvodo::Align(builder.wrappable_text(title, true).with_style(title_style).build(),
                         {-1, 0}))));
    if (counter) {
      row.add_child(
          vuvodo::boxed(vuvodo::Container(builder.span(*counter).with_style(title_style).build())
                            .with_padding({.right = 6})));
    }
    theme::Fill chevron = theme.main_text_color(theme.background);
    // The chevron is dimmed unless the pointer is over the header, so hovering changes the drawing
    // even when no click callback was given.
    if (!mouse.is_hovered) chevron = chevron.with_opacity(75);
    // Both chevrons get the same strict 20 by 20 box, so the row keeps its size when the section
    // opens or folds.
    row.add_child(vuvodo::boxed(vuvodo::ConstrainedBox(
        vuvodo::SizeConstraint::strict({20, 20}),
        vuvodo::Icon(expanded ? "svg/chevron-down.svg" : "svg/chevron-left-skinny.svg",
                     chevron.into_solid()))));
    return row;
  });
  // The pointing hand is set together with the callback, so a header that ignores clicks does not
  // look clickable. The builder calls consume the header, hence the move and the assignment back.
  if (on_click) {
    header =
        std::move(header).with_cursor(vuvodo::Cursor::PointingHand).on_click(std::move(*on_click));
  }
  return vuvodo::boxed(std::move(header));
}

vuvodo::ElementBox render_section_divider(const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.ui_builder.theme;
  const theme::Fill line =
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::overlay_opacity, 20));
  // Minimum and maximum height are both 1, while the width may run from 0 to whatever the parent
  // allows. The empty element only gives the background something to fill.
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::ConstrainedBox(
              {{0, 1}, {vuvodo::kUnbounded, 1}},
              vuvodo::Container(vuvodo::Empty()).with_background(to_element_fill(line))))
          .with_margin({.top = 12, .bottom = 12}));
}

// Padding lies inside the background and margin outside it. There is no top margin, so two stacked
// boxes stand 12 px apart and not 24. Without a background the box keeps its spacing but paints no
// fill.
vuvodo::ElementBox render_section_box(vuvodo::ElementBox column,
                                      std::optional<vuvodo::Fill> background) {
  vuvodo::Container box = vuvodo::Container(std::move(column))
                              .with_padding(vuvodo::Insets::uniform(12))
                              .with_margin({.left = 12, .bottom = 12, .right = 12})
                              .with_corner_radius(vuvodo::CornerRadius::pixels(8));
  if (background) box = std::move(box).with_background(*background);
  return vuvodo::boxed(std::move(box));
}

// Lays a translucent layer of the foreground colour over the background, so the result contrasts a
// little with the panel in light and dark themes alike.
theme::Fill resource_center_item_background(const theme::VornTheme& theme) {
  return theme.background.blend(
      theme::Fill::solid(theme.foreground)
          .with_opacity(
              theme.detail(&theme::CustomDetails::resource_center_item_overlay_opacity, 20)));
}

}  // namespace vorn::resource_center
