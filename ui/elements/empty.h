#pragma once

#include <cmath>

#include "ui/elements/element.h"

namespace vuvodo {

// Takes space and draws nothing: per axis the maximum when bounded, else the minimum.
class Empty final : public SizedElement {
 public:
  Vector2F layout(SizeConstraint constraint, LayoutContext& /*cx*/,
                  const AppContext& /*app*/) override {
    auto axis = [](float max, float min) { return std::isfinite(max) ? max : min; };
    return store_size(
        {axis(constraint.max.x, constraint.min.x), axis(constraint.max.y, constraint.min.y)});
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& /*app*/) override {
    record_origin(origin, cx);
  }
  bool dispatch_event(const DispatchedEvent& /*event*/, EventContext& /*cx*/,
                      const AppContext& /*app*/) override {
    return false;
  }
};

}  // namespace vuvodo
