/*
 * Shows a window onto a child of free height, moved by a scroll position in shared state that
 * outlives the element. layout() measures, after_layout() pulls the position back into range, and
 * paint() shifts the child up by it. Events can then change it through scroll_lines(), which needs
 * the sizes from layout().
 */
#include "ui/elements/clipped_scrollable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/fatal.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

Vector2F ClippedScrollable::layout(SizeConstraint constraint, LayoutContext& cx,
                                   const AppContext& app) {
  // Equal minimum and maximum widths force the child to the full width, while its height is left
  // open.
  SizeConstraint child_constraint{{constraint.max.x, 0},
                                  {constraint.max.x, std::numeric_limits<float>::infinity()}};
  Vector2F child_size = child_->layout(child_constraint, cx, app);
  size_ = min(max(child_size, constraint.min), constraint.max);
  return *size_;
}

void ClippedScrollable::after_layout(AfterLayoutContext&, const AppContext&) {
  auto child_size = child_->size();
  if (!size_ || !child_size) return;
  // A child of 1000 in a viewport of 400 can scroll to 600 at most, so 700 left from longer
  // content becomes 600.
  float limit = std::max(child_size->y - size_->y, 0.0f);
  if (state_->scroll_top() > limit) state_->set_scroll_top(limit);
}

void ClippedScrollable::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  if (!size_) base::fatal("size should be set by paint time");
  RectF bounds = RectF::from_origin_and_size(origin, *size_);
  // Drawn before the clip layer starts, so the background lies beneath the content and does not
  // scroll.
  auto& background = cx.scene().draw_rect(bounds);
  background.background = background_;
  background.corner_radius = corner_radius_;
  cx.scene().start_layer(bounds);
  origin_ = ElementOrigin{origin, cx.z_index()};
  child_->paint({origin.x, origin.y - state_->scroll_top()}, cx, app);
  cx.scene().stop_layer();
}

std::optional<ScrollData> ClippedScrollable::scroll_data() const {
  auto child_size = child_->size();
  if (!size_ || !child_size) return std::nullopt;
  return ScrollData{state_->scroll_top(), 1, size_->y, child_size->y};
}

void ClippedScrollable::scroll_lines(float delta, EventContext& cx) {
  auto child_size = child_->size();
  if (!child_size) base::fatal("child should be laid out before scrolling");
  if (!size_) base::fatal("should be laid out before scrolling");
  if (child_size->y <= size_->y) return;
  float old_top = state_->scroll_top();
  // A positive delta scrolls towards the top: from 20, a delta of 50 gives -30, held at 0.
  float new_top = std::min(std::max(old_top - delta, 0.0f), child_size->y - size_->y);
  // At either end the position stays the same, and no redraw is asked for.
  if (std::abs(new_top - old_top) > std::numeric_limits<float>::epsilon()) {
    state_->set_scroll_top(new_top);
    cx.notify();
  }
}

}  // namespace vuvodo
