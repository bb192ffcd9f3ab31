/*
 * Builds a Button's element tree: the pointer state picks a style, the content variant becomes an
 * element, and a styled container goes around it, with a size constraint when the style has a
 * width or height. The whole sits in a Hoverable working on the button's own mouse state. Building
 * consumes the button, since its content is moved into the elements.
 */
#include "ui/ui_components/button.h"

#include <utility>

#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/icon.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/wrappable_text.h"

namespace vuvodo::ui_components {
namespace {

ElementBox label_element(std::string label, const UiComponentStyles& style) {
  return boxed(WrappableText{.text = std::move(label), .style = style}.build());
}

Icon icon_element(const IconData& icon, const UiComponentStyles& style) {
  return Icon(icon.path, style.font_color.value_or(icon.color));
}

// Content is taken by value so that the visitor can move the label strings out of it.
ElementBox content_element(ButtonContent content, const UiComponentStyles& style) {
  struct Visitor {
    const UiComponentStyles& style;
    ElementBox operator()(ButtonContent::Empty) const { return boxed(Empty()); }
    ElementBox operator()(ButtonContent::Text& text) const {
      return label_element(std::move(text.label), style);
    }
    ElementBox operator()(ButtonContent::CenteredText& text) const {
      return boxed(Align(label_element(std::move(text.label), style), {0, 0}));
    }
    ElementBox operator()(ButtonContent::Icon& icon) const {
      return boxed(icon_element(icon.icon, style));
    }
    ElementBox operator()(ButtonContent::TextAndIcon& both) const {
      ElementBox label =
          boxed(Expanded(1.0f, Container(label_element(std::move(both.label), style))));
      ElementBox icon = boxed(
          ConstrainedBox(SizeConstraint::strict(both.icon_size), icon_element(both.icon, style)));
      ElementBox first = both.label_first ? std::move(label) : std::move(icon);
      ElementBox second = both.label_first ? std::move(icon) : std::move(label);
      Flex row =
          Flex::row()
              .with_main_axis_size(both.fill_main_axis ? MainAxisSize::Max : MainAxisSize::Min)
              .with_main_axis_alignment(both.main_axis_alignment)
              .with_cross_axis_alignment(CrossAxisAlignment::Center);
      row.add_child(std::move(first));
      // The gap is left padding on whichever child comes second, so it falls between the two in
      // either order. With a 16 wide icon first and a gap of 10, the label starts at x = 26.
      row.add_child(boxed(Container(std::move(second)).with_padding({.left = both.gap})));
      return boxed(std::move(row));
    }
  };
  return std::visit(Visitor{style}, content.value);
}

}  // namespace

Button Button::with_style(const UiComponentStyles& override_style) && {
  merge_into_every_state(default_style, {&hovered_style, &clicked_style, &disabled_style},
                         override_style);
  return std::move(*this);
}

// Disabled is tested first and so wins over hover and press. The returned reference points into
// this button and must not outlive it.
const UiComponentStyles& Button::style_for(const MouseState& state) const {
  if (disabled) return style_or_default(disabled_style, default_style);
  if (state.is_hovered && state.is_clicked) return style_or_default(clicked_style, default_style);
  if (state.is_hovered) return style_or_default(hovered_style, default_style);
  return default_style;
}

Hoverable Button::build() && {
  MouseStateHandle handle = mouse_state;
  // The callback points at this button and moves its content out, so it has to run while the
  // button exists and yields the full content only once.
  Hoverable hoverable(handle, [this](const MouseState& state) -> ElementBox {
    const UiComponentStyles& style = style_for(state);
    ElementBox box = boxed(styled_container(content_element(std::move(content), style), style));
    // The size goes around the container, so margins count towards it: a width of 50 with side
    // margins of 7 and 8 leaves a box 35 wide.
    if (style.width || style.height) {
      box = boxed(ConstrainedBox(styled_size(style), std::move(box)));
    }
    return box;
  });
  if (disabled) {
    return std::move(hoverable).disable();
  }
  return hoverable;
}

}  // namespace vuvodo::ui_components
