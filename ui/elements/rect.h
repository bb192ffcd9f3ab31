/*
 * Describes a plain styled box: chained setters collect the styles, layout settles the size and
 * paint copies both into the scene. It holds no children and ignores input.
 */
#pragma once

#include <optional>
#include <utility>

#include "ui/elements/element.h"
#include "ui/scene/styles.h"

namespace vuvodo {

// A styled rectangle filling its whole constraint; an unbounded axis makes it infinite.
class Rect final : public SizedElement {
 public:
  // The setters work on an rvalue and return the rectangle by value, so they chain on a temporary;
  // a named one needs `std::move`.
  Rect with_background(Fill fill) && {
    background_ = fill;
    return std::move(*this);
  }
  Rect with_border(Border border) && {
    border_ = border;
    return std::move(*this);
  }
  Rect with_corner_radius(CornerRadius radius) && {
    corner_radius_ = radius;
    return std::move(*this);
  }
  Rect with_drop_shadow(DropShadow shadow) && {
    drop_shadow_ = shadow;
    return std::move(*this);
  }

  Vector2F layout(SizeConstraint constraint, LayoutContext& /*cx*/,
                  const AppContext& /*app*/) override {
    // The minimum plays no part: the box takes the maximum on both axes.
    return store_size(constraint.max);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  bool dispatch_event(const DispatchedEvent& /*event*/, EventContext& /*cx*/,
                      const AppContext& /*app*/) override {
    // Unhandled, so a press on a bare rectangle is not consumed here.
    return false;
  }

 private:
  Fill background_;
  Border border_;
  CornerRadius corner_radius_;
  std::optional<DropShadow> drop_shadow_;
};

}  // namespace vuvodo
