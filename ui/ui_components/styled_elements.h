#pragma once

#include <string>

#include "ui/elements/container.h"
#include "ui/elements/element.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"
#include "ui/ui_components/ui_component_styles.h"

// The pieces several components build the same way from their style.
namespace vuvodo::ui_components {

inline constexpr base::ColorU kOpaqueWhite{255, 255, 255, 255};

// The style's font family; a component that shows text without one is a programming error,
// since the style factories always set it.
fonts::FamilyId required_font_family(const UiComponentStyles& style);

// One text in the style's family and colour (white when absent), at the style's size or
// `default_font_size`, normal weight, upright, line height 1.2, no soft wrap.
Text styled_text(std::string text, const UiComponentStyles& style, float default_font_size);

// The child on the style's box: background, border on all sides, corner radius, padding and
// margin, each only when set.
Container styled_container(ElementBox child, const UiComponentStyles& style);

// The style's width and height as exact sizes; an absent one leaves that axis free.
SizeConstraint styled_size(const UiComponentStyles& style);

}  // namespace vuvodo::ui_components
