/*
 * Sizes a stack of layered children, gives each one its origin and passes events to those already
 * painted. Layout offers every child the same constraint and stores the size that paint needs, so
 * it has to run first. Paint resolves a positioned child's reference rectangles in place, which
 * calls place_axis once per axis. Children are painted in order, and closing one child's stack
 * context frame publishes the positions it saved, so a later sibling can be placed against them in
 * the same frame.
 */
#include "ui/elements/stack.h"

#include <algorithm>
#include <utility>

#include "base/fatal.h"
#include "ui/elements/paint_context.h"
#include "ui/elements/positioned.h"

namespace vuvodo {

namespace {

// The child's coordinate along one axis. `near`, `far` bound the reference rectangle,
// `stack_far` is the stack's far edge and `window_far` the window's, which starts at 0; anchors
// are Left/Top, Right/Bottom, Middle in order.
template <typename Anchor>
float place_axis(const PositioningAxis<Anchor>& axis, float near, float far, float child_extent,
                 float stack_far, float window_far) {
  auto pick = [](Anchor anchor, float start, float end, float middle) {
    switch (static_cast<int>(anchor)) {
      case 0:
        return start;
      case 1:
        return end;
      default:
        return middle;
    }
  };
  auto place = [&](Anchor anchor, Anchor child_anchor, float offset) {
    return pick(anchor, near, far, (near + far) / 2) -
           pick(child_anchor, 0, child_extent, child_extent / 2) + offset;
  };
  // For a reference from 30 to 50, a child extent of 20, anchor Top, child anchor Bottom and
  // offset -5, this gives 30 - 20 - 5 = 5.
  float value = place(axis.anchor, axis.child_anchor, axis.offset);
  const auto fits_in_window = [&](float start) {
    return start >= 0 && start + child_extent <= window_far;
  };
  // A flip swaps both anchors and negates the offset, so the gap is kept on the opposite side;
  // Middle has no opposite and stays. A negative start flips even where the other side does not
  // fit, while running past the window's far edge flips only if the other side does fit.
  if (axis.flips && !fits_in_window(value)) {
    auto other_side = [](Anchor anchor) {
      const int side = static_cast<int>(anchor);
      return side < 2 ? static_cast<Anchor>(1 - side) : anchor;
    };
    const float other = place(other_side(axis.anchor), other_side(axis.child_anchor), -axis.offset);
    if (value < 0 || fits_in_window(other)) value = other;
  }
  if (axis.bounded) {
    // The far edge wins over 0: a child of 60 in a stack ending at 40 gets -20 here, and the
    // window step below brings it back to 0, so the two steps must keep this order.
    value = std::min(stack_far - child_extent, std::max(value, 0.0f));
  }
  if (axis.bounded || axis.flips) {
    // A child as large as the window keeps its place where that leaves it most of the window,
    // rather than covering what it hangs from: a tall menu under a short window's menu strip.
    const bool keeps_place =
        child_extent >= window_far && value >= 0 && window_far - value >= window_far / 2;
    if (!keeps_place) value = std::max(0.0f, std::min(value, window_far - child_extent));
  }
  return value;
}

}  // namespace

void Stack::add_positioned_child(ElementBox child, OffsetPositioning positioning) {
  // The wrapper carries the positioning; layout and paint recognise such a child by its
  // OffsetPositioning parent data.
  children_.push_back({std::make_unique<Positioned>(std::move(child), std::move(positioning))});
}

Vector2F Stack::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  Vector2F size = constraint.min;
  for (auto& child : children_) {
    Vector2F child_size = child.element->layout(constraint, cx, app);
    if (child.element->parent_data_as<OffsetPositioning>() == nullptr) {
      size = max(size, child_size);
    }
  }
  return store_size(size);
}

void Stack::after_layout(AfterLayoutContext& cx, const AppContext& app) {
  for (auto& child : children_) {
    child.element->after_layout(cx, app);
  }
}

std::optional<Vector2F> Stack::place(const OffsetPositioning& positioning, Vector2F child_size,
                                     const RectF& stack_rect, const PaintContext& cx) const {
  auto reference = [&](const std::optional<std::string>& key) -> std::optional<RectF> {
    if (!key) {
      return stack_rect;
    }
    return cx.stack_context().get_position(*key);
  };
  auto x_rect = reference(positioning.x.saved_position_id);
  auto y_rect = reference(positioning.y.saved_position_id);
  // Each axis may name a key of its own, and one unresolved key is enough to leave the child
  // without a place.
  if (!x_rect || !y_rect) {
    return std::nullopt;
  }
  const Vector2F window = cx.window_size();
  return Vector2F{place_axis(positioning.x, x_rect->min.x, x_rect->max.x, child_size.x,
                             stack_rect.max.x, window.x),
                  place_axis(positioning.y, y_rect->min.y, y_rect->max.y, child_size.y,
                             stack_rect.max.y, window.y)};
}

void Stack::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  record_origin(origin, cx);
  RectF stack_rect =
      RectF::from_origin_and_size(origin, size_at_paint("stack size should exist at paint time"));
  for (auto& child : children_) {
    // Layer and frame are opened and closed even for a child that is skipped, which keeps both
    // pairs balanced.
    cx.scene().start_layer(std::nullopt);
    cx.stack_context().start();
    std::optional<Vector2F> child_origin = origin;
    if (const auto* positioning = child.element->parent_data_as<OffsetPositioning>()) {
      auto child_size = child.element->size();
      if (!child_size) {
        base::fatal("positioned child size should exist at paint time");
      }
      child_origin = place(*positioning, *child_size, stack_rect, cx);
    }
    if (child_origin) {
      child.element->paint(*child_origin, cx, app);
      child.painted = true;
    }
    cx.stack_context().end();
    cx.scene().stop_layer();
  }
}

bool Stack::dispatch_event(const DispatchedEvent& event, EventContext& cx, const AppContext& app) {
  bool handled = false;
  for (auto& child : children_) {
    if (child.painted) {
      // The call stands left of ||, so a child after one that handled the event still receives it.
      handled = child.element->dispatch_event(event, cx, app) || handled;
    }
  }
  return handled;
}

}  // namespace vuvodo
