#pragma once

#include <utility>

#include "ui/elements/element.h"

namespace vuvodo {

// Tightens the constraint of its child by its own; the child's size is the box's size.
class ConstrainedBox final : public Element {
 public:
  ConstrainedBox(SizeConstraint constraint, ElementBox child)
      : child_(std::move(child)), constraint_(constraint) {}
  template <ElementType E>
  ConstrainedBox(SizeConstraint constraint, E child)
      : ConstrainedBox(constraint, boxed(std::move(child))) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override {
    Vector2F child_max = min(constraint.max, constraint_.max);
    Vector2F child_min = min(max(constraint.min, constraint_.min), child_max);
    return child_->layout({child_min, child_max}, cx, app);
  }
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override {
    child_->after_layout(cx, app);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override {
    child_->paint(origin, cx, app);
  }
  std::optional<Vector2F> size() const override { return child_->size(); }
  std::optional<ElementOrigin> origin() const override { return child_->origin(); }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

 private:
  ElementBox child_;
  SizeConstraint constraint_;
};

}  // namespace vuvodo
