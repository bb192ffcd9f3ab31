#pragma once

#include "app/terminal/elements/pane_size_info.h"
#include "ui/common/geometry.h"

namespace vorn::terminal {

// The block list keeps 20 px left of its text and a gutter on the right; together 40 px.
inline constexpr float kBlockListHorizontalPadding = 20.0f;

// Rows and columns for the space a pane may use. The alternate screen centres its grid in the
// space the whole cells leave; the block list keeps fixed side padding and a small top gap.
// There is always at least one row and two columns, whatever the space.
PaneSizeInfo pane_size_info(vuvodo::Vector2F available, vuvodo::Vector2F cell,
                            bool alt_screen_active);

}  // namespace vorn::terminal
