#pragma once

#include <vector>

#include "ui/elements/element.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/parent_element.h"

namespace vuvodo {

// Layers its children, each in a scene layer of its own, so later children cover earlier ones
// for drawing and for the mouse. Positioned children are placed against the stack's rectangle
// or a saved position and never enlarge the stack.
class Stack final : public SizedElement, public ParentElement<Stack> {
 public:
  // Placed at the stack's origin.
  void add_child(ElementBox child) { children_.push_back({std::move(child)}); }
  void reserve_children(size_t count) { children_.reserve(children_.size() + count); }
  void add_positioned_child(ElementBox child, OffsetPositioning positioning);
  Stack with_positioned_child(ElementBox child, OffsetPositioning positioning) && {
    add_positioned_child(std::move(child), std::move(positioning));
    return std::move(*this);
  }

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  // Only children that have been painted see the event, bottom first, all of them.
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

 private:
  struct StackChild {
    ElementBox element;
    // Set at each paint and never cleared while the tree lives.
    bool painted = false;
  };

  // Where the positioned child goes; none while a key it refers to was never saved.
  std::optional<Vector2F> place(const OffsetPositioning& positioning, Vector2F child_size,
                                const RectF& stack_rect, const PaintContext& cx) const;

  std::vector<StackChild> children_;
};

}  // namespace vuvodo
