#pragma once

#include <optional>
#include <utility>

#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Paints its child in a new layer clipped to its own visible area; a child never painted
// because it was wholly outside receives no events.
class Clipped final : public WrapperElement {
 public:
  explicit Clipped(ElementBox child, std::optional<Vector2F> size = std::nullopt)
      : WrapperElement(std::move(child)), size_(size) {}
  template <ElementType E>
  explicit Clipped(E child, std::optional<Vector2F> size = std::nullopt)
      : Clipped(boxed(std::move(child)), size) {}

  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<Vector2F> size() const override { return size_ ? size_ : child().size(); }
  std::optional<ElementOrigin> origin() const override { return origin_; }
  std::optional<AnyRef> parent_data() const override { return child().parent_data(); }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child().origin() && child().dispatch_event(event, cx, app);
  }

 private:
  std::optional<Vector2F> size_;
  std::optional<ElementOrigin> origin_;
};

}  // namespace vuvodo
