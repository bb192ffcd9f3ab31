/*
 * Stacks items in a scrolling column, measuring them at layout and painting those that overlap the
 * view in a layer of the list's own. Layout must precede paint, and paint must precede events,
 * since each step stores the offsets, size, origin or top layer the next one reads. The scroll
 * position lives in shared state guarded by a mutex, so it outlasts the element.
 */
#include "ui/elements/measured_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/fatal.h"
#include "ui/elements/event_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/list_item_dispatch.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

namespace {

// A wheel's line, for wheels that report lines rather than pixels.
constexpr float kMeasuredListLineHeight = 20;

}  // namespace

Vector2F MeasuredList::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  if (std::isinf(constraint.max.y)) {
    base::fatal("not implemented: MeasuredList does not support an unconstrained height");
  }
  const float width = constraint.max.x;
  items_ = build_items_({0, item_count_}, app);
  item_tops_.clear();
  float top = 0;
  for (auto& item : items_) {
    item_tops_.push_back(top);
    // The width is fixed and the height unbounded, so each item reports its natural height.
    // Heights of 30, 50 and 40 give tops 0, 30 and 80 and a content height of 120.
    top += item->layout({{width, 0}, {width, std::numeric_limits<float>::infinity()}}, cx, app).y;
  }
  content_height_ = top;
  const float height = content_height_ < constraint.max.y
                           ? std::max(content_height_, constraint.min.y)
                           : constraint.max.y;
  {
    std::lock_guard lock(state_->mutex_);
    float scroll_top = state_->scroll_top_;
    // The exchange clears the request even when the index is out of range, so a stale one is
    // dropped and not retried at a later layout.
    if (auto index = std::exchange(state_->pending_scroll_to_, std::nullopt);
        index && *index < items_.size()) {
      const float item_top = item_tops_[*index];
      const float item_bottom =
          *index + 1 < item_tops_.size() ? item_tops_[*index + 1] : content_height_;
      // Scrolls only as far as needed. With height 60 and scroll top 0, an item from 30 to 80
      // moves the top to 80 - 60 = 20; an item already in view moves nothing.
      if (item_top < scroll_top) {
        scroll_top = item_top;
      } else if (item_bottom > scroll_top + height) {
        scroll_top = item_bottom - height;
      }
    }
    // Clamped even without a request, since the content may have shrunk. The inner max keeps the
    // upper bound from going below zero, which std::clamp requires.
    state_->scroll_top_ = std::clamp(scroll_top, 0.0f, std::max(content_height_ - height, 0.0f));
  }
  return *(size_ = Vector2F{width, height});
}

void MeasuredList::after_layout(AfterLayoutContext& cx, const AppContext& app) {
  for (auto& item : items_) item->after_layout(cx, app);
}

void MeasuredList::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  if (!size_) base::fatal("MeasuredList should be laid out before paint");
  cx.scene().start_layer(RectF::from_origin_and_size(origin, *size_));
  origin_ = ElementOrigin{origin, cx.z_index()};
  // Read once, so a scroll position changed during painting cannot shift items against one
  // another.
  const float scroll_top = state_->scroll_top();
  for (size_t i = 0; i < items_.size(); ++i) {
    const float top = item_tops_[i] - scroll_top;
    const float bottom = top + items_[i]->size().value_or(Vector2F{}).y;
    // Items wholly outside the view are not painted, so their places are not recorded.
    if (bottom <= 0 || top >= size_->y) continue;
    items_[i]->paint({origin.x, origin.y + top}, cx, app);
  }
  cx.scene().stop_layer();
  // Taken after the items have painted, so layers they added count as the list's own and do not
  // cover it when events are routed.
  top_layer_index_ = static_cast<uint16_t>(
      std::min<size_t>(cx.scene().layers().size() - 1, std::numeric_limits<uint16_t>::max()));
}

bool MeasuredList::dispatch_event(const DispatchedEvent& event, EventContext& cx,
                                  const AppContext& app) {
  if (!origin_ || !size_ || !top_layer_index_) return false;
  return dispatch_to_list_items(
      event, cx, app, items_, *origin_, *size_, *top_layer_index_,
      [&](const event::ScrollWheel& wheel) {
        scroll_by(wheel.precise ? wheel.delta.y : wheel.delta.y * kMeasuredListLineHeight, cx);
        // Reported as scrolled even at either end of the content, where the clamp leaves the
        // position unchanged.
        return true;
      });
}

std::optional<ScrollData> MeasuredList::scroll_data() const {
  const float height = size_ ? size_->y : 0;
  return ScrollData{state_->scroll_top(), 1, height, content_height_};
}

void MeasuredList::scroll_lines(float delta, EventContext& cx) { scroll_by(delta, cx); }

void MeasuredList::scroll_by(float pixels, EventContext& cx) {
  const float height = size_ ? size_->y : 0;
  {
    std::lock_guard lock(state_->mutex_);
    // A positive amount moves towards the start: 30 from a scroll top of 100 gives 70.
    state_->scroll_top_ =
        std::clamp(state_->scroll_top_ - pixels, 0.0f, std::max(content_height_ - height, 0.0f));
  }
  // Called after the lock is released, because the mutex is not recursive and reading the position
  // takes it again.
  cx.notify();
}

}  // namespace vuvodo
