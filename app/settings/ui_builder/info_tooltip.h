#pragma once

#include <string>

#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/stack.h"

namespace vorn::ui_builder {

struct UiBuilder;

// A tooltip's place over what it explains: centred, its bottom edge `gap` pixels above the
// stack's top edge; not kept inside the window.
vuvodo::OffsetPositioning tooltip_above(float gap);

// What the info button shows: the icon, and while the pointer is over it, the kit's tooltip of
// `tooltip_text` just above it.
vuvodo::Stack info_button_hover_element(vuvodo::ElementBox icon, const UiBuilder& builder,
                                        const std::string& tooltip_text,
                                        const vuvodo::MouseState& state);

}  // namespace vorn::ui_builder
