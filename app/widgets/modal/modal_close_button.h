#pragma once

#include "app/settings/settings.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::modal {

// The title bar's round close button; a click raises ModalAction::Close.
vuvodo::ElementBox render_close_button(const settings::Settings& settings,
                                       const vuvodo::MouseStateHandle& mouse_state);

}  // namespace vorn::modal
