/*
 * Hands each phase of a frame over to the context under the embedded view's id, which is all this
 * element holds of that view. Size and origin are also recorded here, so that the parent can ask
 * this element for them.
 */
#include "ui/elements/child_view.h"

#include "ui/elements/event_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

Vector2F ChildView::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  return store_size(cx.layout(view_id_, constraint, app));
}

void ChildView::after_layout(AfterLayoutContext& cx, const AppContext& app) {
  cx.after_layout(view_id_, app);
}

void ChildView::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  record_origin(origin, cx);
  cx.paint(view_id_, origin, app);
}

bool ChildView::dispatch_event(const DispatchedEvent& event, EventContext& cx,
                               const AppContext& app) {
  return cx.dispatch_event_on_view(view_id_, event, app);
}

}  // namespace vuvodo
