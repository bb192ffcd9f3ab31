#pragma once

#include <string>
#include <utility>

#include "ui/elements/element.h"

namespace vuvodo {

// Publishes its child's painted rectangle under a key, for positioned stack children to anchor
// to. The key becomes visible once the enclosing stack child has finished painting.
class SavePosition final : public Element {
 public:
  SavePosition(ElementBox child, std::string position_id)
      : child_(std::move(child)), position_id_(std::move(position_id)) {}
  template <ElementType E>
  SavePosition(E child, std::string position_id)
      : SavePosition(boxed(std::move(child)), std::move(position_id)) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override {
    return child_->layout(constraint, cx, app);
  }
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override {
    child_->after_layout(cx, app);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<Vector2F> size() const override { return child_->size(); }
  std::optional<ElementOrigin> origin() const override { return child_->origin(); }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

 private:
  ElementBox child_;
  std::string position_id_;
};

}  // namespace vuvodo
