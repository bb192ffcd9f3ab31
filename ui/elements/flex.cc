/*
 * Lays out, paints and sends events to a row or column of children. Layout first measures the
 * children without a flex factor, then divides what is left among the flexible ones, and last
 * turns any free space into a leading offset and a gap. Paint needs that stored result and each
 * child's size, so it stops the program if layout has not run. The arithmetic is written in main
 * and cross terms, which lets one body serve both axes.
 */
#include "ui/elements/flex.h"

#include <cmath>

#include "base/fatal.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

namespace {

// The larger of the two; a NaN current value takes the other.
float raise(float current, float value) {
  // std::max(NaN, value) would return the NaN, since comparing with it is false, hence the
  // separate test.
  return std::isnan(current) ? value : std::max(current, value);
}

}  // namespace

Vector2F Flex::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  float cross_max = cross(constraint.max);
  float fixed_cross_min =
      cross_axis_alignment_ == CrossAxisAlignment::Stretch ? cross_max : cross(constraint.min);
  // Fixed children may be as long as they like along the main axis; Stretch forces them to the
  // full cross size by raising their minimum to the maximum.
  SizeConstraint fixed_constraint{along(0, fixed_cross_min), along(INFINITY, cross_max)};

  float total_flex = 0;
  float fixed_length = 0;
  float cross_size = 0;
  auto grow_cross = [&](Vector2F child_size) { cross_size = raise(cross_size, cross(child_size)); };
  for (auto& child : children_) {
    if (const float* flex = child->parent_data_as<float>()) {
      total_flex += *flex;
      continue;
    }
    Vector2F child_size = child->layout(fixed_constraint, cx, app);
    fixed_length += main(child_size);
    grow_cross(child_size);
  }

  float main_size = fixed_length;
  if (total_flex > 0) {
    float main_max = main(constraint.max);
    if (std::isinf(main_max)) {
      base::fatal(
          "flex contains flexible children but has an infinite constraint along the flex axis");
    }
    // Fixed children that overflow leave 0 to share, not a negative length.
    float remaining = std::max(main_max - fixed_length, 0.0f);
    for (auto& child : children_) {
      const float* flex = child->parent_data_as<float>();
      if (flex == nullptr) {
        continue;
      }
      // The share is worked out afresh from what is still left, so space one child declines goes
      // to later ones. With 100 left and factors 1 and 3, the first is offered 25; if it takes 10,
      // the second is offered 90 / 3 * 3 = 90.
      float share = remaining / total_flex * *flex;
      Vector2F child_size = child->layout(
          SizeConstraint{along(0, cross(constraint.min)), along(share, cross_max)}, cx, app);
      remaining -= main(child_size);
      total_flex -= *flex;
      grow_cross(child_size);
    }
    main_size = main_max - remaining;
  }

  float free = 0;
  if (main_axis_size_ == MainAxisSize::Max) {
    float main_max = main(constraint.max);
    // An unbounded axis has no measurable free space, so `free` stays 0 and the alignments have
    // nothing to spread.
    if (std::isfinite(main_max)) {
      free = std::max(main_max - main_size, 0.0f);
    }
    main_size = main_max;
  }

  Vector2F size = along(main_size, cross_size);
  auto raise_to_min = [](float value, float min) {
    if (!std::isfinite(min)) {
      return value;
    }
    return std::isnan(value) ? min : std::max(value, min);
  };
  // Applied after `free` is computed, so length gained from the minimum is not spread among the
  // children.
  size = {raise_to_min(size.x, constraint.min.x), raise_to_min(size.y, constraint.min.y)};

  float n = static_cast<float>(children_.size());
  float offset = 0;
  float spacing = 0;
  switch (main_axis_alignment_) {
    case MainAxisAlignment::Start:
      break;
    case MainAxisAlignment::SpaceBetween:
      // One child has no gap to fill, and n - 1 would be 0.
      spacing = children_.size() >= 2 ? free / (n - 1) : 0;
      break;
    case MainAxisAlignment::SpaceEvenly:
      // n children have n + 1 gaps around them: 30 free with two children gives 10 before, between
      // and after.
      offset = spacing = children_.empty() ? 0 : free / (n + 1);
      break;
    case MainAxisAlignment::Center:
      offset = free * 0.5f;
      break;
    case MainAxisAlignment::End:
      offset = free;
      break;
  }
  layout_state_ = LayoutState{along(spacing, 0), along(offset, 0)};
  return store_size(size);
}

void Flex::after_layout(AfterLayoutContext& cx, const AppContext& app) {
  for (auto& child : children_) {
    child->after_layout(cx, app);
  }
}

void Flex::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  if (!layout_state_) {
    base::fatal("layout state should exist at paint time");
  }
  record_origin(origin, cx);
  float cross_extent = cross(size_at_paint("size should exist at pint time"));
  Vector2F cursor = origin + layout_state_->leading_offset;
  for (auto& child : children_) {
    auto child_size = child->size();
    if (!child_size) {
      base::fatal("child size should exist at paint time");
    }
    // Start and Stretch both keep this 0.
    float cross_offset = 0;
    if (cross_axis_alignment_ == CrossAxisAlignment::Center) {
      cross_offset = (cross_extent - cross(*child_size)) / 2;
    } else if (cross_axis_alignment_ == CrossAxisAlignment::End) {
      cross_offset = cross_extent - cross(*child_size);
    }
    child->paint(cursor + along(0, cross_offset), cx, app);
    cursor = cursor + along(main(*child_size), 0) + layout_state_->spacing;
  }
}

bool Flex::dispatch_event(const DispatchedEvent& event, EventContext& cx, const AppContext& app) {
  bool handled = false;
  for (auto& child : children_) {
    // The call stands left of `||` so that it runs for each child; the other way round, the first
    // child to handle the event would hide it from the rest.
    handled = child->dispatch_event(event, cx, app) || handled;
  }
  return handled;
}

}  // namespace vuvodo
