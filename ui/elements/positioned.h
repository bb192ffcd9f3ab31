#pragma once

#include <utility>

#include "ui/elements/element.h"
#include "ui/elements/offset_positioning.h"

namespace vuvodo {

// A stack child placed by its positioning; it offers the positioning to the stack.
class Positioned final : public Element {
 public:
  Positioned(ElementBox child, OffsetPositioning positioning)
      : child_(std::move(child)), positioning_(std::move(positioning)) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override {
    return child_->layout(constraint, cx, app);
  }
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override {
    child_->after_layout(cx, app);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override {
    child_->paint(origin, cx, app);
  }
  std::optional<Vector2F> size() const override { return child_->size(); }
  std::optional<ElementOrigin> origin() const override { return child_->origin(); }
  std::optional<AnyRef> parent_data() const override { return AnyRef::of(positioning_); }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

 private:
  ElementBox child_;
  OffsetPositioning positioning_;
};

}  // namespace vuvodo
