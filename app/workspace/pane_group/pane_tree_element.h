#pragma once

#include <functional>
#include <memory>

#include "app/settings/theme/vorn_theme.h"
#include "app/workspace/pane_group/divider_drag.h"
#include "app/workspace/pane_group/pane_tree.h"
#include "ui/elements/element.h"
#include "ui/elements/event_context.h"

namespace vorn::pane_group {

// The thickness of a divider along its branch's axis, in logical pixels.
inline constexpr float kDividerThickness = 4.0F;

// What the pane group does on a press in its tree; it answers with its own typed actions.
struct PaneTreeActions {
  // A left press on a pane.
  std::function<void(vuvodo::EventContext&, PaneId)> activate;
  // A left press on a divider, which starts dragging it.
  std::function<void(vuvodo::EventContext&, DraggedBorder)> start_resizing;
};

// The branch as a flex along its axis: every child expanded by its flex, each pane the view of
// its id saved under its position name, a divider between each two children.
vuvodo::ElementBox render_pane_branch(const PaneBranch& branch, const theme::VornTheme& theme,
                                      const std::shared_ptr<const PaneTreeActions>& actions);

}  // namespace vorn::pane_group
