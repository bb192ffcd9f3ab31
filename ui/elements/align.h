#pragma once

#include <optional>
#include <utility>

#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Places its child inside the space it is offered: per axis -1 at the start, 0 in the middle,
// 1 at the end, in between linearly.
class Align final : public WrapperElement {
 public:
  explicit Align(ElementBox child, Vector2F alignment = {0, 0})
      : WrapperElement(std::move(child)), alignment_(alignment) {}
  template <ElementType E>
  explicit Align(E child, Vector2F alignment = {0, 0})
      : Align(boxed(std::move(child)), alignment) {}

  // A child larger than the space then still overflows both ends, but never past the window's
  // top or left edge, beyond which nothing could be reached (a modal taller than a short window
  // keeps its title and close button in sight).
  Align with_start_kept_in_the_window() && {
    start_kept_in_the_window_ = true;
    return std::move(*this);
  }

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  // Align records no origin of its own: its origin is the child's.
  std::optional<Vector2F> size() const override { return size_; }

 private:
  Vector2F alignment_;
  bool start_kept_in_the_window_ = false;
  std::optional<Vector2F> size_;
};

}  // namespace vuvodo
