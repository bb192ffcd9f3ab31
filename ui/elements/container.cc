/*
 * Wraps a child in margin, border and padding, and draws the box behind it and an optional overlay
 * above it. The stored size includes the margin, so paint() has to take the margin off again to
 * find the box.
 */
#include "ui/elements/container.h"

#include "ui/elements/paint_context.h"

namespace vuvodo {

Vector2F Container::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  Vector2F insets{margin_.left + margin_.right + padding_.left + padding_.right +
                      border_.left_width() + border_.right_width(),
                  margin_.top + margin_.bottom + padding_.top + padding_.bottom +
                      border_.top_width() + border_.bottom_width()};
  Vector2F zero{0, 0};
  // Held at 0, so insets larger than the space do not give the child a negative size. With 100
  // offered and insets of 30 the child gets up to 70, and the insets are added back to its size.
  SizeConstraint child_constraint{max(constraint.min - insets, zero),
                                  max(constraint.max - insets, zero)};
  return store_size(child_->layout(child_constraint, cx, app) + insets);
}

void Container::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  record_origin(origin, cx);
  Vector2F size = size_at_paint("container size should exist at paint time");
  Vector2F box_min =
      origin + Vector2F{margin_.left, margin_.top} - Vector2F{overdraw_.left, overdraw_.top};
  Vector2F box_max = box_min + size -
                     Vector2F{margin_.left + margin_.right, margin_.top + margin_.bottom} +
                     Vector2F{overdraw_.right, overdraw_.bottom};
  RectF box{box_min, box_max};

  // The rectangle is filled in before the child paints, since the child may add to the same scene.
  scene::Rect& rect = cx.scene().draw_rect(box);
  rect.background = background_;
  rect.border = border_;
  rect.corner_radius = corner_radius_;
  rect.drop_shadow = drop_shadow_;

  child_->paint(
      box_min + Vector2F{padding_.left + border_.left_width(), padding_.top + border_.top_width()},
      cx, app);

  if (overlay_) {
    // A layer of its own, started after the child has painted, puts the overlay on top; it has to
    // be marked while it is still the active layer.
    cx.scene().start_layer(std::nullopt);
    cx.scene().mark_active_layer_overlay();
    scene::Rect& overlay = cx.scene().draw_rect(box);
    overlay.background = *overlay_;
    overlay.corner_radius = corner_radius_;
    cx.scene().stop_layer();
  }
}

}  // namespace vuvodo
