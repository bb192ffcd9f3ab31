#pragma once

#include <optional>
#include <utility>

#include "ui/elements/element.h"

namespace vuvodo {

// Places its child inside the space it is offered: per axis -1 at the start, 0 in the middle,
// 1 at the end, in between linearly.
class Align final : public Element {
 public:
  explicit Align(ElementBox child, Vector2F alignment = {0, 0})
      : child_(std::move(child)), alignment_(alignment) {}
  template <ElementType E>
  explicit Align(E child, Vector2F alignment = {0, 0})
      : Align(boxed(std::move(child)), alignment) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override {
    child_->after_layout(cx, app);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<Vector2F> size() const override { return size_; }
  // Align records no origin of its own.
  std::optional<ElementOrigin> origin() const override { return child_->origin(); }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

 private:
  ElementBox child_;
  Vector2F alignment_;
  std::optional<Vector2F> size_;
};

}  // namespace vuvodo
