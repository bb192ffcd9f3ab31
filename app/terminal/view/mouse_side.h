#pragma once

#include "app/terminal/model/grid/selection.h"
#include "app/terminal/view/pane_size_info.h"

namespace vorn::terminal {

// The half of a cell that `x` (relative to the element's left edge) falls in. Everything from
// the end of the last whole column on counts as the right half.
Side mouse_side(const PaneSizeInfo& size_info, float x);

}  // namespace vorn::terminal
