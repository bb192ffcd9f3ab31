/*
 * Draws a checkbox as a stack of an optional hover halo and a square box, then puts that and an
 * optional label in a Hoverable. All measures derive from the style's font size and border width.
 * The checked flag is only read here, never changed, so a click shows lasting effect only when the
 * caller builds the checkbox again with a new value. Building moves the label out of the checkbox.
 */
#include "ui/ui_components/checkbox.h"

#include <utility>

#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/flex.h"
#include "ui/elements/icon.h"
#include "ui/elements/rect.h"
#include "ui/elements/stack.h"
#include "ui/ui_components/control_fills.h"
#include "ui/ui_components/wrappable_text.h"

namespace vuvodo::ui_components {

Container Checkbox::render_checkbox(const MouseState& state) const {
  // Disabled wins over the rest. A press takes the checked style at once, and is_clicked alone is
  // enough here, while Button also asks for is_hovered.
  const UiComponentStyles& style = disabled ? style_or_default(disabled_style, default_style)
                                   : (checked || state.is_clicked)
                                       ? style_or_default(checked_style, default_style)
                                       : default_style;
  // With a font size of 16 and a border of 1, the inner square is 16 - 2 = 14 and the mark 14 - 3
  // = 11. The font size has to exceed twice the border plus 3 for the mark to have a positive
  // side.
  float side = style.font_size.value_or(0);
  float inner = side - 2 * style.border_width.value_or(0);
  float mark_side = inner - 3;

  // An unchecked box holds an empty rectangle of the same size, so its layout does not change with
  // the mark.
  ElementBox mark = checked ? boxed(Icon(check_icon.path, check_icon.color)) : boxed(Rect());
  Container box(ConstrainedBox(
      SizeConstraint::strict({inner, inner}),
      Align(ConstrainedBox(SizeConstraint::strict({mark_side, mark_side}), std::move(mark)),
            {0, 0})));
  // The fill depends on checked, not on the style chosen, so a pressed but unchecked box gets the
  // checked border without the fill.
  if (checked && style.background) {
    box = std::move(box).with_background(*style.background);
  }
  if (style.border_width) {
    box = std::move(box).with_border(
        Border::all(*style.border_width, style.border_color.value_or(Fill::none())));
  }
  if (style.border_radius) {
    box = std::move(box).with_corner_radius(style.border_radius->to_corner_radius());
  }

  Stack stack;
  if (state.is_hovered) {
    OffsetPositioning centred;
    centred.x.anchor = centred.x.child_anchor = XAxisAnchor::Middle;
    centred.y.anchor = centred.y.child_anchor = YAxisAnchor::Middle;
    // The halo is twice the box's side and is added first, so that the box is painted over it.
    stack.add_positioned_child(
        boxed(Container(ConstrainedBox(SizeConstraint::strict({2 * side, 2 * side}),
                                       Rect()
                                           .with_background(HOVER_BACKGROUND_COLOR)
                                           .with_corner_radius(CornerRadius::percentage(50))))),
        centred);
  }
  stack.add_child(boxed(std::move(box)));
  // The halo reaches half a side beyond the box all round, and this margin reserves that room
  // whether or not it is shown. A side of 16 gives 8 + 16 + 8 = 32.
  return Container(std::move(stack)).with_margin(Insets::uniform(side / 2));
}

Hoverable Checkbox::build() && {
  MouseStateHandle handle = mouse_state;
  Hoverable hoverable(handle, [this](const MouseState& state) -> ElementBox {
    Container box = render_checkbox(state);
    if (!label) {
      return boxed(std::move(box));
    }
    Flex row = Flex::row().with_cross_axis_alignment(CrossAxisAlignment::Center);
    row.add_child(boxed(std::move(box)));
    // The label is inside the Hoverable too, so pointing at it counts as pointing at the checkbox.
    row.add_child(boxed(
        Container(
            WrappableText{.text = std::move(label->text), .style = std::move(label->style)}.build())
            .with_padding({.left = 4})));
    return boxed(std::move(row));
  });
  if (disabled) {
    return std::move(hoverable).disable();
  }
  return hoverable;
}

}  // namespace vuvodo::ui_components
