#pragma once

#include "ui/common/entity_id.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::root_view {

// Shows the window and brings the application to the front with it. Runs after the current
// update, as window commands may call back into the store; a window closed by then is ignored.
void show_window_and_focus_app(vuvodo::MutableAppContext& store, vuvodo::WindowId window_id);

}  // namespace vorn::root_view
