#pragma once

#include "app/editor/display_map.h"
#include "app/editor/display_point.h"

namespace vorn::editor::movement {

// One display column to the right, wrapping to the start of the next row at a row's end;
// the last point stays where it is.
base::Result<DisplayPoint> right(const DisplayMap& map, const vuvodo::AppContext& cx,
                                 DisplayPoint point);

}  // namespace vorn::editor::movement
