#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "ui/elements/scrollable_element.h"
#include "ui/scene/styles.h"

namespace vuvodo {

// What a scrollbar remembers between frames: the drag in progress and the thumb's hover.
class ScrollState {
 public:
  // The y of the last mouse position while the thumb is being dragged.
  std::optional<float> drag_position() const {
    std::lock_guard lock(mutex_);
    return drag_position_;
  }
  void set_drag_position(std::optional<float> y) {
    std::lock_guard lock(mutex_);
    drag_position_ = y;
  }
  bool thumb_hovered() const {
    std::lock_guard lock(mutex_);
    return thumb_hovered_;
  }
  void set_thumb_hovered(bool hovered) {
    std::lock_guard lock(mutex_);
    thumb_hovered_ = hovered;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<float> drag_position_;
  bool thumb_hovered_ = false;
};

using ScrollStateHandle = std::shared_ptr<ScrollState>;

struct ScrollbarFills {
  Fill thumb;
  Fill thumb_hovered;
  Fill track;
};

// Adds a vertical scrollbar on the right of a scrollable child and turns the wheel, thumb drags
// and track presses into scrolling of the child.
class Scrollable final : public Element {
 public:
  static constexpr float kThumbLeftInset = 2;
  static constexpr float kThumbRightInset = 3;

  Scrollable(ScrollStateHandle state, std::unique_ptr<ScrollableElement> child,
             ScrollbarFills fills, float scrollbar_width)
      : state_(std::move(state)),
        child_(std::move(child)),
        fills_(fills),
        scrollbar_width_(scrollbar_width) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<Vector2F> size() const override { return size_; }
  std::optional<ElementOrigin> origin() const override { return origin_; }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

  // A wheel that counts lines (an X11 wheel's notches) moves the child this many pixels a
  // line, as the terminal does; without it the lines are taken as a trackpad's pixels.
  Scrollable&& with_wheel_line_height(float pixels) && {
    wheel_line_height_ = pixels;
    return std::move(*this);
  }

  // Scrolls the child by the content distance of moving the thumb from `from_y` to `to_y`.
  void jump_to_position(float from_y, float to_y, EventContext& cx);

  std::optional<RectF> thumb() const { return thumb_; }

 private:
  float strip_width() const { return scrollbar_width_ + kThumbLeftInset + kThumbRightInset; }
  bool is_covered(Vector2F point, const EventContext& cx) const;

  ScrollStateHandle state_;
  std::unique_ptr<ScrollableElement> child_;
  std::optional<float> wheel_line_height_;
  ScrollbarFills fills_;
  float scrollbar_width_;
  std::optional<Vector2F> size_;
  std::optional<ElementOrigin> origin_;
  std::optional<uint16_t> child_top_layer_;
  std::optional<RectF> thumb_;
  std::optional<float> pixels_per_unit_;
  std::optional<float> total_units_;
  std::optional<float> top_;
  std::optional<float> remaining_;
  std::optional<float> scroll_fraction_;
  std::optional<float> thumb_fraction_;
};

}  // namespace vuvodo
