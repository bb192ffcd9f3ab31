/*
 * Builds the context names that binding predicates are matched against from the group's state; the
 * single and multiple names exclude each other, so a predicate can rely on either.
 */
#include "app/workspace/pane_group/pane_group_keymap_context.h"

#include "app/workspace/pane_group/pane_group_bindings.h"

namespace vorn::pane_group {

vuvodo::Context pane_group_keymap_context(std::size_t pane_count, bool focused_maximized) {
  vuvodo::Context context;
  context.set.insert(kPaneGroupContext);
  if (focused_maximized) context.set.insert(kPaneMaximizedContext);
  if (pane_count == 1) {
    context.set.insert(kSinglePaneContext);
  } else if (pane_count >= 2) {
    context.set.insert(kMultiplePanesContext);
  }
  return context;
}

}  // namespace vorn::pane_group
