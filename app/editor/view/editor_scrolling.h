#pragma once

#include <cstdint>
#include <optional>

#include "ui/common/geometry.h"

namespace vorn::editor::scrolling {

// How far the text can scroll: vertically in rows, horizontally in em widths.
float vertical_limit(std::uint32_t max_row, float visible_rows);
float horizontal_limit(float scroll_width, float layout_width, float em_width);

// The clamp every layout applies: the scroll position never starts below the row before last.
float clamp_to_text(float scroll_y, std::uint32_t max_row);

// The scroll y that keeps the head rows `top`..`bottom` (exclusive) in view with up to three
// rows of margin; none when they do not fit in the visible rows.
std::optional<float> autoscroll_vertically(float scroll_y, std::uint32_t top, std::uint32_t bottom,
                                           float visible_rows, std::uint32_t max_row);

// The scroll x (em widths) that shows the pixel span `target_left`..`target_right`; none when
// it is wider than the layout.
std::optional<float> autoscroll_horizontally(float scroll_x, float target_left, float target_right,
                                             float layout_width, float em_width);

// The scroll position after a wheel turn: pixel deltas when `precise`, else whole lines.
vuvodo::Vector2F wheel(vuvodo::Vector2F scroll, vuvodo::Vector2F delta, bool precise,
                       float em_width, float line_height, vuvodo::Vector2F limits);

// The scroll position while a selection is dragged near or past the element's edges: the
// farther past the margin, the faster.
vuvodo::Vector2F drag(vuvodo::Vector2F scroll, vuvodo::RectF bounds, vuvodo::Vector2F pointer,
                      float line_height, vuvodo::Vector2F limits);

}  // namespace vorn::editor::scrolling
