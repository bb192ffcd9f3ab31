#pragma once

#include <optional>
#include <utility>

#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Places its child inside the space it is offered: per axis -1 at the start, 0 in the middle,
// 1 at the end, in between linearly. A child larger than the space starts at its start, so what
// is cut off is its end (a modal taller than a short window keeps its title and close button).
class Align final : public WrapperElement {
 public:
  explicit Align(ElementBox child, Vector2F alignment = {0, 0})
      : WrapperElement(std::move(child)), alignment_(alignment) {}
  template <ElementType E>
  explicit Align(E child, Vector2F alignment = {0, 0})
      : Align(boxed(std::move(child)), alignment) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  // Align records no origin of its own: its origin is the child's.
  std::optional<Vector2F> size() const override { return size_; }

 private:
  Vector2F alignment_;
  std::optional<Vector2F> size_;
};

}  // namespace vuvodo
