#pragma once

#include <optional>
#include <utility>

#include "ui/elements/element.h"
#include "ui/scene/styles.h"

namespace vuvodo {

struct Insets {
  float top = 0;
  float left = 0;
  float bottom = 0;
  float right = 0;
  static Insets uniform(float inset) { return {inset, inset, inset, inset}; }
};

// One child inside margin, border and padding, on a styled box. The whole box covers the mouse
// even when transparent; the optional overlay fill lies over the child without covering.
class Container final : public SizedElement {
 public:
  explicit Container(ElementBox child) : child_(std::move(child)) {}
  template <ElementType E>
  explicit Container(E child) : Container(boxed(std::move(child))) {}

  Container with_margin(Insets margin) && {
    margin_ = margin;
    return std::move(*this);
  }
  Container with_padding(Insets padding) && {
    padding_ = padding;
    return std::move(*this);
  }
  // Moves the box's top-left corner out by left and top, lengthens it by right and bottom.
  Container with_overdraw(Insets overdraw) && {
    overdraw_ = overdraw;
    return std::move(*this);
  }
  Container with_background(Fill fill) && {
    background_ = fill;
    return std::move(*this);
  }
  Container with_border(Border border) && {
    border_ = border;
    return std::move(*this);
  }
  Container with_corner_radius(CornerRadius radius) && {
    corner_radius_ = radius;
    return std::move(*this);
  }
  Container with_drop_shadow(DropShadow shadow) && {
    drop_shadow_ = shadow;
    return std::move(*this);
  }
  Container with_overlay(Fill fill) && {
    overlay_ = fill;
    return std::move(*this);
  }

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override {
    child_->after_layout(cx, app);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

 private:
  ElementBox child_;
  Insets margin_;
  Insets padding_;
  Insets overdraw_;
  Fill background_;
  Border border_;
  CornerRadius corner_radius_;
  std::optional<DropShadow> drop_shadow_;
  std::optional<Fill> overlay_;
};

}  // namespace vuvodo
