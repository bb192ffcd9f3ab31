#pragma once

#include "app/terminal/elements/pane_size_info.h"
#include "ui/common/geometry.h"

namespace vorn::pane_group {

// The size a new session's grid has until its view is first laid out: a 1024 x 768 pane with
// 20 px side padding and a tenth of a line above and below, at least one row and two columns.
terminal::PaneSizeInfo initial_pane_size(vuvodo::Vector2F cell);

}  // namespace vorn::pane_group
