/*
 * Runs layout and after-layout on a view's element tree while it is lent out of the shared map.
 * Embedded views call back into the same context, so the top of the stack names the embedding
 * view.
 */
#include "ui/elements/layout_context.h"

#include "base/fatal.h"
#include "ui/elements/lend_tree.h"

namespace vuvodo {

Vector2F LayoutContext::layout(EntityId view_id, SizeConstraint constraint, const AppContext& app) {
  // The outermost view has no embedder, so its parent entry is left untouched.
  if (!view_stack_.empty()) {
    parents_.insert_or_assign(view_id, view_stack_.back());
  }
  view_stack_.push_back(view_id);
  Vector2F size;
  bool found = lend_tree(rendered_views_, view_id,
                         [&](Element& tree) { size = tree.layout(constraint, *this, app); });
  if (!found) {
    base::fatal("view to be laid out should have been rendered");
  }
  view_stack_.pop_back();
  return size;
}

void AfterLayoutContext::after_layout(EntityId view_id, const AppContext& app) {
  lend_tree(rendered_views_, view_id, [&](Element& tree) { tree.after_layout(*this, app); });
}

}  // namespace vuvodo
