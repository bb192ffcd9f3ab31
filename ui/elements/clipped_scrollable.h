#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "ui/elements/scrollable_element.h"
#include "ui/scene/styles.h"

namespace vuvodo {

// The pixel scroll position of one scrolled area, kept by its view between frames.
class ClippedScrollState {
 public:
  float scroll_top() const {
    std::lock_guard lock(mutex_);
    return scroll_top_;
  }
  void set_scroll_top(float value) {
    std::lock_guard lock(mutex_);
    scroll_top_ = value;
  }

 private:
  mutable std::mutex mutex_;
  float scroll_top_ = 0;
};

using ClippedScrollStateHandle = std::shared_ptr<ClippedScrollState>;

// Lays out a child of any height at its full width, shows the part under the scroll position
// and clips the rest.
class ClippedScrollable final : public ScrollableElement {
 public:
  ClippedScrollable(ClippedScrollStateHandle state, ElementBox child,
                    Fill background = Fill::none(), CornerRadius corner_radius = {})
      : state_(std::move(state)),
        child_(std::move(child)),
        background_(background),
        corner_radius_(corner_radius) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<Vector2F> size() const override { return size_; }
  std::optional<ElementOrigin> origin() const override { return origin_; }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

  std::optional<ScrollData> scroll_data() const override;
  void scroll_lines(float delta, EventContext& cx) override;
  bool should_handle_scroll_wheel() const override { return true; }

 private:
  ClippedScrollStateHandle state_;
  ElementBox child_;
  Fill background_;
  CornerRadius corner_radius_;
  std::optional<Vector2F> size_;
  std::optional<ElementOrigin> origin_;
};

}  // namespace vuvodo
