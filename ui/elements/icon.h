#pragma once

#include "base/color.h"
#include "ui/elements/element.h"

namespace vuvodo {

// A compiled-in asset, such as an SVG icon, drawn in one colour and centred in all the room
// it is given.
class Icon final : public SizedElement {
 public:
  Icon(const char* path, base::ColorU color) : path_(path), color_(color) {}

  Icon&& with_opacity(float opacity) && {
    opacity_ = opacity;
    return std::move(*this);
  }

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  bool dispatch_event(const DispatchedEvent& /*event*/, EventContext& /*cx*/,
                      const AppContext& /*app*/) override {
    return false;
  }

 private:
  const char* path_;
  base::ColorU color_;
  float opacity_ = 1;
};

}  // namespace vuvodo
