/*
 * Turns a workspace action into a click callback that dispatches it through the event context.
 */
#include "app/workspace/workspace_render_click.h"

#include <utility>

#include "ui/elements/event_context.h"

namespace vorn::workspace {

vuvodo::Hoverable::ClickCallback dispatch_on_click(WorkspaceAction action) {
  // The callback keeps its own action.
  return [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                      vuvodo::Vector2F) { cx.dispatch_typed_action(action); };
}

}  // namespace vorn::workspace
