#pragma once

#include <utility>

#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Tightens the constraint of its child by its own; the child's size is the box's size.
class ConstrainedBox final : public WrapperElement {
 public:
  ConstrainedBox(SizeConstraint constraint, ElementBox child)
      : WrapperElement(std::move(child)), constraint_(constraint) {}
  template <ElementType E>
  ConstrainedBox(SizeConstraint constraint, E child)
      : ConstrainedBox(constraint, boxed(std::move(child))) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override {
    Vector2F child_max = min(constraint.max, constraint_.max);
    Vector2F child_min = min(max(constraint.min, constraint_.min), child_max);
    return child().layout({child_min, child_max}, cx, app);
  }

 private:
  SizeConstraint constraint_;
};

}  // namespace vuvodo
