#pragma once

#include "app/settings/ui_builder/ui_builder.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// The "+" after the tabs; a click adds a tab.
vuvodo::ElementBox render_new_tab_button(const ui_builder::UiBuilder& builder,
                                         const vuvodo::MouseStateHandle& mouse_state);

}  // namespace vorn::workspace
