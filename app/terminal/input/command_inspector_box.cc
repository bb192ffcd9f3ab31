/*
 * Draws the explanation box for an inspected word as a fixed-width column: a title row with the
 * word and a pill for its kind, then the description if there is one. Text from the description
 * passes through control pictures before it is laid out, and the colours are derived from the
 * overlay background of the current theme.
 */
#include "app/terminal/input/command_inspector_box.h"

#include <limits>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "base/control_pictures.h"
#include "base/utf8.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"

namespace vorn::terminal::input {
namespace {

using theme::to_element_fill;
using vuvodo::ui_components::UiComponentStyles;

// 13 kept bytes plus the three of "..." make 16, so a shortened title is no longer in bytes than
// the longest whole one. Change the two limits together.
constexpr std::size_t kInspectorTitleMaxBytes = 16;
constexpr std::size_t kInspectorTitleKeptBytes = 13;
constexpr float kInspectorBoxWidth = 240;

}  // namespace

std::string command_inspector_title(std::string_view token) {
  if (token.size() <= kInspectorTitleMaxBytes) return std::string(token);
  // `end` is the first byte left out. If that byte continues a character, the cut moves back to
  // the start of that character. With 12 ASCII letters followed by a two-byte character, byte 13
  // is a continuation, so `end` becomes 12 and the whole character goes. The size check above
  // keeps token[13] in range.
  std::size_t end = kInspectorTitleKeptBytes;
  while (end > 0 && base::is_utf8_continuation(token[end])) --end;
  return std::string(token.substr(0, end)) + "...";
}

vuvodo::ElementBox render_command_inspector_box(const completion::CommandDescription& description,
                                                const settings::Settings& current) {
  const ui_builder::UiBuilder& builder = current.ui_builder;
  const theme::VornTheme& theme = current.theme;
  const theme::Fill surface = builder.overlay_background();
  const theme::Fill divider =
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::split_pane_divider_opacity, 20));
  const base::ColorU main_text = theme.main_text_color(surface).into_solid();

  vuvodo::Flex title_row = vuvodo::Flex::row();
  // The word is shortened before control pictures are put in, so the 16-byte limit applies to the
  // raw word and not to the replaced text.
  title_row.add_child(vuvodo::boxed(
      vuvodo::Container(
          builder.paragraph(base::with_control_pictures(command_inspector_title(description.token)))
              .with_style({.font_size = current.font_size,
                           .font_color = main_text,
                           .font_weight = vuvodo::fonts::Weight::Bold})
              .build())
          .with_padding({.top = 2})));
  title_row.add_child(vuvodo::boxed(
      vuvodo::Container(
          builder.paragraph(std::string(completion::inspector_label(description.suggestion_type)))
              .with_style({.font_size = current.font_size * 0.75f, .font_color = main_text})
              .build())
          .with_background(to_element_fill(builder.outline_color()))
          .with_margin({.left = 10})
          .with_padding({.top = 4, .left = 8, .bottom = 4, .right = 8})
          .with_corner_radius(vuvodo::CornerRadius::percentage(50))));

  vuvodo::Flex column = vuvodo::Flex::column().with_child(std::move(title_row));
  if (description.description) {
    column.add_child(vuvodo::boxed(
        vuvodo::Container(
            builder.paragraph(base::with_control_pictures(*description.description))
                .with_style({.font_size = current.font_size * 0.9f,
                             .font_color = theme.sub_text_color(surface).into_solid()})
                .build())
            .with_margin({.top = 10})));
  }
  // Equal minimum and maximum widths pin the box at 240, while the infinite maximum height lets a
  // long description wrap and grow. The bottom margin is the gap between the box and the word
  // beneath it.
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      {{kInspectorBoxWidth, 0}, {kInspectorBoxWidth, std::numeric_limits<float>::infinity()}},
      vuvodo::Container(std::move(column))
          .with_background(to_element_fill(theme::Fill::solid(surface.into_solid())))
          .with_border(vuvodo::Border::all(1, to_element_fill(divider)))
          .with_corner_radius(vuvodo::CornerRadius::pixels(4))
          .with_padding(vuvodo::Insets::uniform(12))
          .with_margin({.bottom = 10})));
}

}  // namespace vorn::terminal::input
