#pragma once

// For the tests of elements that react to input: a leaf that handles nothing, and a wrapper
// that shows what its child answered, which the presenter does not report.

#include <memory>
#include <optional>

#include "ui/elements/element.h"
#include "ui/elements/paint_context.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo::testing {

// Takes its size, draws a rectangle over it when `draws` (like a popup's background), and
// handles nothing.
class Painted final : public SizedElement {
 public:
  explicit Painted(Vector2F size, bool draws = true) : wanted_(size), draws_(draws) {}
  Vector2F layout(SizeConstraint, LayoutContext&, const AppContext&) override {
    return store_size(wanted_);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext&) override {
    record_origin(origin, cx);
    if (draws_) cx.scene().draw_rect(RectF::from_origin_and_size(origin, wanted_));
  }
  bool dispatch_event(const DispatchedEvent&, EventContext&, const AppContext&) override {
    return false;
  }

 private:
  Vector2F wanted_;
  bool draws_;
};

// Passes everything to its child and remembers the child's answer to the last event.
class AnswerRecorder final : public WrapperElement {
 public:
  AnswerRecorder(ElementBox child, std::shared_ptr<std::optional<bool>> answer)
      : WrapperElement(std::move(child)), answer_(std::move(answer)) {}

  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    *answer_ = child().dispatch_event(event, cx, app);
    return **answer_;
  }

 private:
  std::shared_ptr<std::optional<bool>> answer_;
};

}  // namespace vuvodo::testing
