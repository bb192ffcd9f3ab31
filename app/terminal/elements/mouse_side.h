#pragma once

#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/model/grid/selection.h"

namespace vorn::terminal {

// The half of a cell that `x` (relative to the element's left edge) falls in. Everything from
// the end of the last whole column on counts as the right half.
Side mouse_side(const PaneSizeInfo& size_info, float x);

}  // namespace vorn::terminal
