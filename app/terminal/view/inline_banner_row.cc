/*
 * Lays out one banner row from content that has already been decided, and knows nothing of what
 * the banner is about. The kind picks the background and a text strength that title and buttons
 * share. Icon, title and buttons go into an inner line that takes all the free width, with the
 * close button beside it in an outer row. Clicks leave as typed actions through the event context,
 * so no callback touches view state directly. The content is taken by value and its strings and
 * mouse states are moved into the elements.
 */
#include "app/terminal/view/inline_banner_row.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/icon.h"
#include "ui/elements/text.h"

namespace vorn::terminal {
namespace {

constexpr float kLineHeightRatio = 1.2f;
constexpr float kLeftPadding = 20;
constexpr float kButtonMargin = 19;
constexpr float kCloseRightPadding = 15;
constexpr uint8_t kHoverPercent = 25;

// Prominent is mostly accent colour; Warning mixes a weaker accent with black at alpha 0x99, which
// is 60 percent; Quiet is only black at 0x33, 20 percent. Quiet leaves the switch for the final
// return, which also covers a value outside the enum.
theme::Fill kind_background(InlineBannerKind kind, const theme::VornTheme& theme) {
  switch (kind) {
    case InlineBannerKind::Prominent:
      return theme.accent.with_opacity(80);
    case InlineBannerKind::Warning:
      return theme.accent.with_opacity(40).blend(theme::Fill::solid({0, 0, 0, 0x99}));
    case InlineBannerKind::Quiet:
      break;
  }
  return theme::Fill::solid({0, 0, 0, 0x33});
}

uint8_t kind_text_percent(InlineBannerKind kind) {
  switch (kind) {
    case InlineBannerKind::Prominent:
      return 100;
    case InlineBannerKind::Warning:
      return 90;
    case InlineBannerKind::Quiet:
      break;
  }
  return 50;
}

// The callback owns its action, so it does not depend on the content the row was built from. The
// lambda is not mutable, so each click sends the same action again.
vuvodo::Hoverable::ClickCallback dispatch(TerminalAction action) {
  return [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                      vuvodo::Vector2F) { cx.dispatch_typed_action(action); };
}

vuvodo::ElementBox render_button(InlineBannerTextButton button, uint8_t text_percent,
                                 const settings::Settings& settings) {
  namespace uic = vuvodo::ui_components;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::Fill overlay = builder.overlay_background();
  const float font_size = settings.font_size;
  // Scales the alpha of the button's own colour by the kind's percentage, so buttons fade together
  // with the title: full strength on Prominent, half on Quiet.
  const base::ColorU label_color = theme::scale_alpha(button.text_color, text_percent);
  uic::UiComponentStyles shape;
  shape.font_family_id = settings.ui_font_family;
  // Two less than the title's size, for example 11 beside a title of 13.
  shape.font_size = font_size - 2;
  shape.border_radius = vuvodo::ui_components::BorderRadius::pixels(4);
  shape.padding = uic::Coords::uniform(4);
  shape.font_color = label_color;
  // Copied after the shape is complete, so font, padding and label colour stay the same under the
  // pointer and only a background is added. Anything set on the shape below this line would be
  // missing from the hovered and clicked looks.
  uic::UiComponentStyles pointed = shape;
  pointed.background =
      theme::to_element_fill(settings.theme.main_text_color(overlay).with_opacity(kHoverPercent));

  uic::Button built;
  built.content = {uic::ButtonContent::Text{std::move(button.label)}};
  // Only the resting style is merged with the builder's text button defaults; the hovered and
  // clicked styles are handed over as they are.
  built.default_style = uic::UiComponentStyles::merge(
      builder.default_button_styles(ui_builder::ButtonVariant::Text), shape);
  built.hovered_style = pointed;
  built.clicked_style = pointed;
  built.mouse_state = std::move(button.mouse_state);
  // The label and mouse state have been moved out of the button by now, but the action has not, so
  // it can still be read here.
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::boxed(std::move(built).build().on_click(dispatch(button.action))))
          .with_margin({.left = kButtonMargin}));
}

}  // namespace

vuvodo::ElementBox render_inline_block_list_banner(InlineBannerKind kind,
                                                   InlineBannerContent content,
                                                   const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill overlay = settings.ui_builder.overlay_background();
  const float font_size = settings.font_size;
  const uint8_t text_percent = kind_text_percent(kind);

  vuvodo::Flex line =
      vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  if (content.icon) {
    // Follows the button font size, not the title's: at font size 13 this gives 16.5.
    const float height = 1.5f * (font_size - 2);
    const base::ColorU color = theme.accent.on_background(overlay).into_solid();
    line.add_child(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::boxed(vuvodo::ConstrainedBox(
                vuvodo::SizeConstraint::strict({height * content.icon->width_ratio, height}),
                vuvodo::Icon(content.icon->path, color))))
            .with_padding({.left = kLeftPadding})));
  }
  const base::ColorU title_color =
      theme.main_text_color(overlay).with_opacity(text_percent).into_solid();
  // The title is the one child of the line that expands, so it takes up the slack and pushes the
  // buttons to the right.
  line.add_child(vuvodo::boxed(vuvodo::Expanded(
      1.0f, vuvodo::Container(vuvodo::boxed(vuvodo::Text(std::move(content.title),
                                                         settings.ui_font_family, font_size)
                                                .with_line_height_ratio(kLineHeightRatio)
                                                .with_color(title_color)))
                .with_padding({.left = kLeftPadding}))));
  for (InlineBannerTextButton& button : content.buttons) {
    line.add_child(render_button(std::move(button), text_percent, settings));
  }

  vuvodo::Flex row =
      vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  // The whole line expands in turn, which keeps the close button at the far right end. Without a
  // close button the line fills the row.
  row.add_child(vuvodo::boxed(vuvodo::Expanded(1.0f, std::move(line))));
  if (content.close) {
    row.add_child(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::boxed(settings.ui_builder
                              .animated_button(content.close->mouse_state, "svg/close.svg",
                                               std::nullopt, font_size)
                              .build()
                              .on_click(dispatch(content.close->action))))
            .with_padding({.right = kCloseRightPadding})));
  }
  return vuvodo::boxed(vuvodo::Container(vuvodo::boxed(std::move(row)))
                           .with_background(theme::to_element_fill(kind_background(kind, theme)))
                           .with_padding({.top = 1}));
}

}  // namespace vorn::terminal
