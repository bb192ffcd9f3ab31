#pragma once

#include <utility>

#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Paints its child in a new layer that no surrounding clip cuts, so that something hanging
// over the edge of a clipped area (the open menu of a dropdown in a scrolled page) shows whole.
class Unclipped final : public WrapperElement {
 public:
  explicit Unclipped(ElementBox child) : WrapperElement(std::move(child)) {}
  template <ElementType E>
  explicit Unclipped(E child) : Unclipped(boxed(std::move(child))) {}

  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
};

}  // namespace vuvodo
