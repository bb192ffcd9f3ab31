/*
 * Lays out, paints and scrolls a vertical list in which just the rows around the viewport exist as
 * elements. Layout measures item 0, settles the scroll position, derives the index range from it
 * and builds that range; paint and event dispatch then work from the items, height, size and
 * origin stored on the way. The scroll position lives in the shared state and is counted in items,
 * so pixels are converted at the edges. Scrolling merely moves that position and notifies; the
 * rows are rebuilt by the next layout.
 */
#include "ui/elements/uniform_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/elements/event_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/list_item_dispatch.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::shared_ptr<spdlog::logger> uniform_list_log() {
  return base::logger("vuvodo::elements::uniform_list");
}

}  // namespace

Vector2F UniformList::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  // Without a bound the height below would become the whole content height, and every item would
  // be built.
  if (std::isinf(constraint.max.y)) {
    base::fatal(
        "not implemented: UniformList does not support being rendered with an unconstrained "
        "height");
  }
  Vector2F max_size = constraint.max;
  // Item 0 is requested even when the count is 0, so the builder must cut the range to the items
  // it has. This element serves for measuring only and is dropped when layout returns.
  std::vector<ElementBox> first = build_items_({0, 1}, app);
  if (first.empty()) {
    items_.clear();
    return *(size_ = max_size);
  }
  float item_height = first[0]->layout({{max_size.x, 0}, {max_size.x, kInfinity}}, cx, app).y;
  item_height_ = item_height;

  float content_height = static_cast<float>(item_count_) * item_height;
  float height =
      content_height < max_size.y ? std::max(content_height, constraint.min.y) : max_size.y;
  float visible = height / item_height;
  float count = static_cast<float>(item_count_);
  float scroll_top = 0;
  {
    // One lock spans the clamp and the pending request so that no other change slips in between.
    // The fields are used directly because the state's own methods take this same non-recursive
    // mutex.
    std::lock_guard lock(state_->mutex_);
    state_->scroll_top_ = std::min(state_->scroll_top_, std::max(count - visible, 0.0f));
    // Taking the request out makes it act once. The list moves as little as possible: with 5.5
    // items visible, item 50 below the view gives 51 - 5.5 = 45.5, and an item already in full
    // view moves nothing.
    if (auto index = std::exchange(state_->pending_scroll_to_, std::nullopt)) {
      float i = static_cast<float>(*index);
      if (i < state_->scroll_top_) {
        state_->scroll_top_ = i;
      } else if (i + 1 > state_->scroll_top_ + visible) {
        state_->scroll_top_ = i + 1 - visible;
      }
    }
    scroll_top = state_->scroll_top_;
  }

  size_t start = std::min(static_cast<size_t>(std::max(scroll_top, 0.0f)), item_count_);
  // The extra item covers a fractional start: from 2.75 with 5.5 visible the view ends at 8.25, so
  // item 8 is needed and end must be 9, which is 2 + 6 + 1.
  size_t end = std::min(start + static_cast<size_t>(std::ceil(visible)) + 1, item_count_);
  report_visible_items({start, end});

  items_ = build_items_({start, end}, app);
  max_scroll_top_ = count - visible;
  for (auto& item : items_) {
    // The exact height is forced on each item because paint steps down by one shared height.
    item->layout(SizeConstraint::strict({max_size.x, item_height}), cx, app);
  }
  return *(size_ = Vector2F{max_size.x, height});
}

void UniformList::report_visible_items(ItemRange range) {
  if (!visible_items_sender_) return;
  if (!visible_items_sender_->send(range)) {
    // The owning view dropped its receiver, as it may while being torn down.
    uniform_list_log()->warn(
        "visible items receiver is gone; no longer reporting the visible range");
    visible_items_sender_.reset();
  }
}

void UniformList::after_layout(AfterLayoutContext& cx, const AppContext& app) {
  for (auto& item : items_) item->after_layout(cx, app);
}

void UniformList::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  if (!size_) base::fatal("UniformList should be laid out before paint");
  // The layer's clip cuts the item partly scrolled out at the top and the surplus one at the
  // bottom.
  cx.scene().start_layer(RectF::from_origin_and_size(origin, *size_));
  origin_ = ElementOrigin{origin, cx.z_index()};
  if (!items_.empty() && items_[0]->size()) {
    float h = items_[0]->size()->y;
    float scroll_top = state_->scroll_top();
    // The first built item is the one at the whole part of the position, so only the fraction
    // shifts it: 2.25 with 20-pixel items starts 5 pixels above the origin.
    float y = origin.y - (scroll_top - std::trunc(scroll_top)) * h;
    for (auto& item : items_) {
      item->paint({origin.x, y}, cx, app);
      y += h;
    }
  }
  cx.scene().stop_layer();
  // Read after the items have painted, so that layers they opened are counted.
  top_layer_index_ = static_cast<uint16_t>(
      std::min<size_t>(cx.scene().layers().size() - 1, std::numeric_limits<uint16_t>::max()));
}

bool UniformList::dispatch_event(const DispatchedEvent& event, EventContext& cx,
                                 const AppContext& app) {
  if (!origin_ || !size_ || !top_layer_index_) return false;
  return dispatch_to_list_items(
      event, cx, app, items_, *origin_, *size_, *top_layer_index_,
      [&](const event::ScrollWheel& wheel) {
        if (!item_height_) return false;
        // Precise deltas are pixels, so 30 over 20-pixel items is 1.5 items; other deltas already
        // count items.
        scroll_by(wheel.precise ? wheel.delta.y / *item_height_ : wheel.delta.y, cx);
        return true;
      });
}

std::optional<ScrollData> UniformList::scroll_data() const {
  float height = size_ ? size_->y : 0;
  float item_height = item_height_.value_or(0);
  if (item_height == 0) return ScrollData{0, 0, 0, static_cast<float>(item_count_)};
  return ScrollData{state_->scroll_top() * item_height, item_height, height / item_height,
                    static_cast<float>(item_count_)};
}

void UniformList::scroll_lines(float delta, EventContext& cx) { scroll_by(delta, cx); }

void UniformList::scroll_by(float delta, EventContext& cx) {
  // A positive delta moves towards the start of the list.
  float top = std::min(std::max(state_->scroll_top() - delta, 0.0f), max_scroll_top_.value_or(0));
  state_->set_scroll_top(top);
  cx.notify();
}

}  // namespace vuvodo
