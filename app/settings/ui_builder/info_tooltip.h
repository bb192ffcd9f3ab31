#pragma once

#include <string>

#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/stack.h"

namespace vorn::ui_builder {

struct UiBuilder;

// What the info button shows: the icon, and while the pointer is over it, the kit's tooltip of
// `tooltip_text` just above it.
vuvodo::Stack info_button_hover_element(vuvodo::ElementBox icon, const UiBuilder& builder,
                                        const std::string& tooltip_text,
                                        const vuvodo::MouseState& state);

}  // namespace vorn::ui_builder
