/*
 * Turns the optional fields of a style into texts, boxes and constraints. An absent field gets a
 * fallback or is left out, except for the font family, whose absence is fatal.
 */
#include "ui/ui_components/styled_elements.h"

#include <cmath>
#include <utility>

#include "base/fatal.h"

namespace vuvodo::ui_components {

fonts::FamilyId required_font_family(const UiComponentStyles& style) {
  if (!style.font_family_id) {
    base::fatal("A component that shows text needs a font family in its style");
  }
  return *style.font_family_id;
}

Text styled_text(std::string text, const UiComponentStyles& style, float default_font_size) {
  return Text(std::move(text), required_font_family(style),
              style.font_size.value_or(default_font_size))
      .with_color(style.font_color.value_or(kOpaqueWhite))
      .with_line_height_ratio(1.2f);
}

Container styled_container(ElementBox child, const UiComponentStyles& style) {
  // A border colour without a width gives a border of width 0, and a width without a colour one
  // with no fill.
  Container container = Container(std::move(child))
                            .with_background(style.background.value_or(Fill::none()))
                            .with_border(Border::all(style.border_width.value_or(0),
                                                     style.border_color.value_or(Fill::none())))
                            .with_padding(style.padding.value_or(Coords{}).to_insets())
                            .with_margin(style.margin.value_or(Coords{}).to_insets());
  // Without a radius the container keeps the corners it was built with.
  if (style.border_radius) {
    container = std::move(container).with_corner_radius(style.border_radius->to_corner_radius());
  }
  return container;
}

// A width of 100 and no height gives a minimum of (100, 0) and a maximum of (100, infinity): the
// width is fixed and the height is left to the child and the room offered.
SizeConstraint styled_size(const UiComponentStyles& style) {
  return {{style.width.value_or(0), style.height.value_or(0)},
          {style.width.value_or(INFINITY), style.height.value_or(INFINITY)}};
}

}  // namespace vuvodo::ui_components
