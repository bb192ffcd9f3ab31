/*
 * Draws a miniature terminal in a given theme by building one element tree from the inside out.
 * Small helpers make the text and the side margins; render_theme_preview stacks the command, its
 * output and the prompt in a column, fills in the theme's background behind them and puts the
 * picture, if there is one, underneath. Each length is multiplied by the scale where it is used,
 * so a new length needs the same factor.
 */
#include "app/workspace/theme_chooser/theme_preview_card.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/image.h"
#include "ui/elements/rect.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::workspace {
namespace {

// Size of the card before scaling: a scale of 2 gives 312 by 180.
constexpr float kPreviewWidth = 156;
constexpr float kPreviewHeight = 90;
constexpr float kPreviewTextSize = 8;

// Terminal colours carry no alpha, so they get 255 to be usable as text colours.
base::ColorU opaque(const theme::Rgb& rgb) { return {rgb.r, rgb.g, rgb.b, 255}; }

vuvodo::ElementBox preview_text(std::string text, base::ColorU color,
                                vuvodo::fonts::FamilyId family, float s) {
  return vuvodo::boxed(vuvodo::Text(std::move(text), family, kPreviewTextSize * s)
                           .with_line_height_ratio(1.2f)
                           .with_color(color));
}

vuvodo::ElementBox side_margins(vuvodo::ElementBox child, float s) {
  return vuvodo::boxed(
      vuvodo::Container(std::move(child)).with_margin({.left = 10 * s, .right = 10 * s}));
}

}  // namespace

vuvodo::ElementBox render_theme_preview(const theme::VornTheme& theme,
                                        vuvodo::fonts::FamilyId font_family,
                                        std::optional<float> scale,
                                        const std::filesystem::path& themes_dir) {
  // No scale means 1, the size the constants are written for.
  const float s = scale.value_or(1.0f);
  const base::ColorU outline =
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::outline_opacity, 12))
          .into_solid();
  const base::ColorU cursor = theme.accent.into_solid();
  // Capped at 100 so that the subtraction below cannot go under zero and wrap in uint8_t. Without
  // a picture it is 0, which leaves the background fill at 100.
  const uint8_t picture_opacity =
      theme.background_image ? std::min<uint8_t>(theme.background_image->opacity, 100) : 0;
  // The picture is drawn at full strength and the background is laid over it, so the picture's
  // opacity is reached by thinning the background: a picture at 30 gets a fill at 70 above it.
  const theme::Fill card_fill =
      theme.background.with_opacity(static_cast<uint8_t>(100 - picture_opacity));

  vuvodo::ElementBox command =
      side_margins(preview_text("ls", theme.foreground, font_family, s), s);
  // The trailing spaces inside the texts are what separates the three names in the row.
  auto outputs = vuvodo::Flex::row()
                     .with_child(preview_text("dir   ", opaque(theme.terminal_colors.normal.blue),
                                              font_family, s))
                     .with_child(preview_text(
                         "executable   ", opaque(theme.terminal_colors.normal.red), font_family, s))
                     .with_child(preview_text("file", theme.foreground, font_family, s));
  vuvodo::ElementBox output =
      vuvodo::boxed(vuvodo::Container(side_margins(vuvodo::boxed(std::move(outputs)), s))
                        .with_padding({.top = 5 * s}));
  vuvodo::Border separator_border = vuvodo::Border::all(1.2f * s, vuvodo::Fill::solid(outline));
  // Only the top edge stays on, so the border of an empty container becomes a single horizontal
  // line.
  separator_border.left = separator_border.right = separator_border.bottom = false;
  vuvodo::ElementBox separator = vuvodo::boxed(vuvodo::Container(vuvodo::Empty())
                                                   .with_border(separator_border)
                                                   .with_padding({.bottom = 5 * s}));
  // The cursor is a plain rectangle in the accent colour, 2 wide and 12 high at scale 1.
  vuvodo::ElementBox input =
      side_margins(vuvodo::boxed(vuvodo::ConstrainedBox(
                       vuvodo::SizeConstraint::strict({2 * s, 12 * s}),
                       vuvodo::Rect().with_background(vuvodo::Fill::solid(cursor)))),
                   s);
  // Separator and cursor are one expanded child, so they share the height that the command and its
  // output leave over.
  vuvodo::ElementBox prompt = vuvodo::boxed(vuvodo::Expanded(
      1, vuvodo::Align(vuvodo::Flex::column()
                           .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                           .with_child(std::move(separator))
                           .with_child(std::move(input)),
                       {-1, 1})));
  auto content = vuvodo::Container(vuvodo::Flex::column()
                                       .with_child(std::move(command))
                                       .with_child(std::move(output))
                                       .with_child(std::move(prompt)))
                     .with_margin({.top = 10 * s, .bottom = 10 * s});
  // Order matters in the stack: the picture is added first so that the card's fill and text lie
  // over it.
  vuvodo::Stack layers;
  if (theme.background_image) {
    layers.add_child(vuvodo::boxed(
        vuvodo::Image(theme.background_image->load_path(themes_dir)).with_opacity(1.0f)));
  }
  layers.add_child(vuvodo::boxed(
      vuvodo::Container(std::move(content)).with_background(theme::to_element_fill(card_fill))));
  return vuvodo::boxed(vuvodo::Align(vuvodo::Container(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({kPreviewWidth * s, kPreviewHeight * s}),
      std::move(layers)))));
}

}  // namespace vorn::workspace
