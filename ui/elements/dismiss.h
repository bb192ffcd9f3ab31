#pragma once

#include <optional>
#include <utility>

#include "base/unique_function.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Wraps a popup's content and reports a left press on anything the popup (or something painted
// above it) did not cover, so its owner can close it. The child paints in a layer of its own.
class Dismiss final : public WrapperElement {
 public:
  using Callback = base::UniqueFunction<void(EventContext&)>;

  explicit Dismiss(ElementBox child) : WrapperElement(std::move(child)) {}
  template <ElementType E>
  explicit Dismiss(E child) : Dismiss(boxed(std::move(child))) {}

  Dismiss&& on_dismiss(Callback callback) && {
    on_dismiss_ = std::move(callback);
    return std::move(*this);
  }

  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<ElementOrigin> origin() const override { return origin_; }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

 private:
  Callback on_dismiss_;
  std::optional<ElementOrigin> origin_;
};

}  // namespace vuvodo
