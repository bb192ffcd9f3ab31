/*
 * Gives elements that wrap a single child a base that forwards layout, painting, geometry and
 * events to it, so a subclass overrides just the steps it changes.
 */
#pragma once

#include <optional>
#include <utility>

#include "ui/elements/element.h"

namespace vuvodo {

// An element around exactly one child: every operation goes to the child unless the wrapper
// overrides it.
class WrapperElement : public Element {
 public:
  // Takes ownership. The child must not be null, since the forwarding methods dereference it
  // unchecked.
  explicit WrapperElement(ElementBox child) : child_(std::move(child)) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override {
    return child_->layout(constraint, cx, app);
  }
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override {
    child_->after_layout(cx, app);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override {
    child_->paint(origin, cx, app);
  }
  // The wrapper stores no geometry of its own, so a subclass that takes more room than its child
  // has to override this as well.
  std::optional<Vector2F> size() const override { return child_->size(); }
  std::optional<ElementOrigin> origin() const override { return child_->origin(); }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

 protected:
  Element& child() { return *child_; }
  const Element& child() const { return *child_; }

 private:
  ElementBox child_;
};

}  // namespace vuvodo
