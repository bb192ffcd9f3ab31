#pragma once

#include <cstddef>

#include "ui/common/context.h"

namespace vorn::pane_group {

// "PaneGroup", with "PaneGroup_PaneMaximized" while the focused pane is maximized, and
// "PaneGroup_SinglePane" or "PaneGroup_MultiplePanes" by the count (neither for none).
vuvodo::Context pane_group_keymap_context(std::size_t pane_count, bool focused_maximized);

}  // namespace vorn::pane_group
