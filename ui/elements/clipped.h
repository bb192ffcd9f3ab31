#pragma once

#include <optional>
#include <utility>

#include "ui/elements/element.h"

namespace vuvodo {

// Paints its child in a new layer clipped to its own visible area; a child never painted
// because it was wholly outside receives no events.
class Clipped final : public Element {
 public:
  explicit Clipped(ElementBox child, std::optional<Vector2F> size = std::nullopt)
      : child_(std::move(child)), size_(size) {}
  template <ElementType E>
  explicit Clipped(E child, std::optional<Vector2F> size = std::nullopt)
      : Clipped(boxed(std::move(child)), size) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override {
    return child_->layout(constraint, cx, app);
  }
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override {
    child_->after_layout(cx, app);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<Vector2F> size() const override { return size_ ? size_ : child_->size(); }
  std::optional<ElementOrigin> origin() const override { return origin_; }
  std::optional<AnyRef> parent_data() const override { return child_->parent_data(); }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->origin() && child_->dispatch_event(event, cx, app);
  }

 private:
  ElementBox child_;
  std::optional<Vector2F> size_;
  std::optional<ElementOrigin> origin_;
};

}  // namespace vuvodo
