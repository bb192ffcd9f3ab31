#pragma once

#include "app/workspace/persistence/app_state.h"
#include "ui/common/geometry.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::workspace {

// A window's bounds as the session database keeps them, and back.
app_state::WindowBounds to_window_bounds(const vuvodo::RectF& bounds);
vuvodo::RectF to_rect(const app_state::WindowBounds& bounds);

// The layout of every open window that shows a workspace, in the store's window order; the
// platform's key window, when it is one of them, is the active one. No blocks: they reach the
// database through their own events.
app_state::AppState get_app_state(vuvodo::MutableAppContext& cx);

}  // namespace vorn::workspace
