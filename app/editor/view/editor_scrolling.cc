/*
 * Computes scroll positions as plain arithmetic, without any state of its own. Positions count
 * rows vertically and em widths horizontally, while pointer places, wheel deltas in precise mode
 * and layout widths are pixels and are converted on the way. The two limit functions give the
 * largest useful position, which wheel and drag take as `limits` to clamp their result.
 * Autoscrolling returns no value when the target cannot fit.
 */
#include "app/editor/view/editor_scrolling.h"

#include <algorithm>
#include <cmath>

namespace vorn::editor::scrolling {

namespace {
constexpr float kMaxMargin = 3;
}  // namespace

// max_row is the index of the last row, hence the 1: rows 0 to 9 with 4 visible give 6. Text that
// fits gives 0.
float vertical_limit(std::uint32_t max_row, float visible_rows) {
  return std::max(static_cast<float>(max_row) + 1 - visible_rows, 0.0f);
}

float horizontal_limit(float scroll_width, float layout_width, float em_width) {
  return std::max((scroll_width - layout_width) / em_width, 0.0f);
}

float clamp_to_text(float scroll_y, std::uint32_t max_row) {
  // The test for 0 keeps the unsigned max_row - 1 from wrapping around.
  return std::min(scroll_y, max_row > 0 ? static_cast<float>(max_row - 1) : 0.0f);
}

std::optional<float> autoscroll_vertically(float scroll_y, std::uint32_t top, std::uint32_t bottom,
                                           float visible_rows, std::uint32_t max_row) {
  const float top_row = static_cast<float>(top);
  const float bottom_row = static_cast<float>(bottom);
  // Half of the spare rows, rounded down: one row in a view of 3 leaves 2, so the margin is 1.
  // More rows than fit make it negative.
  const float margin =
      std::min(std::floor((visible_rows - (bottom_row - top_row)) * 0.5f), kMaxMargin);
  if (margin < 0) return std::nullopt;
  const float target_top = std::max(top_row - margin, 0.0f);
  const float end_limit = vertical_limit(max_row, visible_rows);
  if (scroll_y > target_top) return std::min(target_top, end_limit);
  // Row 12 in a view of 10 from position 0: 13 + 3 passes 10, so the view moves to 16 - 10 = 6.
  if (bottom_row + margin >= scroll_y + visible_rows) {
    return std::min(bottom_row + margin - visible_rows, end_limit);
  }
  return scroll_y;
}

std::optional<float> autoscroll_horizontally(float scroll_x, float target_left, float target_right,
                                             float layout_width, float em_width) {
  if (target_right - target_left > layout_width) return std::nullopt;
  const float current = scroll_x * em_width;
  if (target_left < current) return target_left / em_width;
  if (target_right > current + layout_width) return (target_right - layout_width) / em_width;
  return scroll_x;
}

// Positive deltas move toward the start of the text. The limits must not be negative, as
// std::clamp needs its bounds in order.
vuvodo::Vector2F wheel(vuvodo::Vector2F scroll, vuvodo::Vector2F delta, bool precise,
                       float em_width, float line_height, vuvodo::Vector2F limits) {
  vuvodo::Vector2F next = precise
                              ? vuvodo::Vector2F{(scroll.x * em_width - delta.x) / em_width,
                                                 (scroll.y * line_height - delta.y) / line_height}
                              : vuvodo::Vector2F{scroll.x - delta.x, scroll.y - delta.y};
  return {std::clamp(next.x, 0.0f, limits.x), std::clamp(next.y, 0.0f, limits.y)};
}

vuvodo::Vector2F drag(vuvodo::Vector2F scroll, vuvodo::RectF bounds, vuvodo::Vector2F pointer,
                      float line_height, vuvodo::Vector2F limits) {
  // Capping the margin at a third of the size keeps opposite margins from overlapping in a small
  // element.
  const float vertical_margin = std::min((bounds.max.y - bounds.min.y) / 3, line_height);
  const float horizontal_margin = std::min((bounds.max.x - bounds.min.x) / 3, line_height);
  float dy = 0;
  // The base of the power is positive inside these tests; a negative one with a fractional
  // exponent would give NaN.
  if (pointer.y < bounds.min.y + vertical_margin) {
    dy = -std::pow(bounds.min.y + vertical_margin - pointer.y, 1.5f) / 100;
  }
  if (pointer.y > bounds.max.y - vertical_margin) {
    dy = std::pow(pointer.y - (bounds.max.y - vertical_margin), 1.5f) / 100;
  }
  float dx = 0;
  if (pointer.x < bounds.min.x + horizontal_margin) {
    dx = -std::pow(bounds.min.x + horizontal_margin - pointer.x, 1.2f) / 300;
  }
  if (pointer.x > bounds.max.x - horizontal_margin) {
    dx = std::pow(pointer.x - (bounds.max.x - horizontal_margin), 1.2f) / 300;
  }
  return {std::clamp(scroll.x + dx, 0.0f, limits.x), std::clamp(scroll.y + dy, 0.0f, limits.y)};
}

}  // namespace vorn::editor::scrolling
