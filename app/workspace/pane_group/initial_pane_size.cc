/*
 * Derives a starting grid from a fixed pane size by dividing the padded area by the cell and
 * rounding down.
 */
#include "app/workspace/pane_group/initial_pane_size.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vorn::pane_group {
namespace {

constexpr float kWidth = 1024.0f;
constexpr float kHeight = 768.0f;
constexpr float kHorizontalPadding = 20.0f;

// A negative or non-finite quotient counts as no cells before the minimum applies.
std::size_t whole_cells(float quotient, std::size_t minimum) {
  // Both tests come before the cast, since converting infinity, as from a zero cell width, to an
  // integer is undefined.
  if (!(quotient > 0) || !std::isfinite(quotient)) return minimum;
  return std::max(static_cast<std::size_t>(quotient), minimum);
}

}  // namespace

terminal::PaneSizeInfo initial_pane_size(vuvodo::Vector2F cell) {
  terminal::PaneSizeInfo size;
  size.cell_width = cell.x;
  size.cell_height = cell.y;
  size.width = kWidth;
  size.height = kHeight;
  size.padding_x = kHorizontalPadding;
  size.padding_y = std::floor(0.1f * cell.y);
  // With a 16 px line, (768 - 3.2) / 16 is 47.8, so 47 rows.
  size.lines = whole_cells((kHeight - 0.2f * cell.y) / cell.y, 1);
  size.columns = whole_cells((kWidth - 2 * kHorizontalPadding) / cell.x, 2);
  return size;
}

}  // namespace vorn::pane_group
