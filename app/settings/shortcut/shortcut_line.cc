/*
 * Draws one entry of a shortcut line, either as an empty spacer or as a label on the left with
 * icon boxes on the right. render_shortcut picks the form from the variant and has each icon draw
 * itself at the line's height. Text and icon background use the caller's colour with their own
 * fixed alpha.
 */
#include "app/settings/shortcut/shortcut_line.h"

#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::shortcut {
namespace {

// Replaced, not scaled: a transparent colour still gives visible text.
base::ColorU with_alpha(base::ColorU color, uint8_t alpha) {
  color.a = alpha;
  return color;
}

vuvodo::Text faded_text(std::string text, vuvodo::fonts::FamilyId family, base::ColorU color,
                        float font_size) {
  // Label and icon text share this helper, so both get alpha 100 of 255 and the same line height
  // ratio.
  return vuvodo::Text(std::move(text), family, font_size)
      .with_line_height_ratio(1.2f)
      .with_color(with_alpha(color, 100));
}

}  // namespace

vuvodo::ConstrainedBox ShortcutIcon::render_shortcut_icon(vuvodo::fonts::FamilyId family,
                                                          base::ColorU color, float font_size,
                                                          float height) const {
  vuvodo::Container box =
      vuvodo::Container(vuvodo::Align(faded_text(text, family, color, font_size), {0, 0}))
          .with_background(vuvodo::Fill::solid(with_alpha(color, 30)))
          .with_corner_radius(vuvodo::CornerRadius::pixels(4));
  // The width belongs to the icon and the height to the line: an icon of width 20 on a line of
  // height 18 is exactly 20 by 18, whatever its text needs.
  return vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({width, height}), std::move(box));
}

vuvodo::ConstrainedBox render_shortcut(const Shortcut& shortcut, vuvodo::fonts::FamilyId family,
                                       base::ColorU color, float font_size, float height) {
  if (const auto* spacer = std::get_if<Shortcut::Spacer>(&shortcut.value)) {
    vuvodo::Flex row = vuvodo::Flex::row();
    row.add_child(vuvodo::boxed(vuvodo::ConstrainedBox(
        vuvodo::SizeConstraint::strict({spacer->width, height}), vuvodo::Empty())));
    // These limits restrict nothing; the strict box inside already fixes the spacer's size.
    return vuvodo::ConstrainedBox({{0, 0}, {vuvodo::kUnbounded, vuvodo::kUnbounded}},
                                  std::move(row));
  }
  // Throws std::bad_variant_access if the value is neither a spacer nor a label.
  const auto& labeled = std::get<Shortcut::Labeled>(shortcut.value);
  vuvodo::Flex row = vuvodo::Flex::row();
  row.reserve_children(labeled.icons.size() + 1);
  // Expanded takes the width the icons leave over, which pushes them to the right edge, while the
  // label stays at the left of its share.
  row.add_child(vuvodo::boxed(vuvodo::Expanded(
      1.0f, vuvodo::Align(faded_text(labeled.label, family, color, font_size), {-1, 0}))));
  for (const ShortcutIcon* icon : labeled.icons) {
    // The margin lies outside the icon's fixed box, so an icon of width 20 takes 23 in the row.
    // The icon pointers must not be null.
    row.add_child(vuvodo::boxed(
        vuvodo::Container(icon->render_shortcut_icon(family, color, font_size, height))
            .with_margin({.left = 3.0f})));
  }
  return vuvodo::ConstrainedBox({{0, height}, {vuvodo::kUnbounded, height}}, std::move(row));
}

}  // namespace vorn::shortcut
