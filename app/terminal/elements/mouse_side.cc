/*
 * Takes the whole-pixel offset of x within its cell to pick a half, then turns left into right
 * past the last whole column.
 */
#include "app/terminal/elements/mouse_side.h"

#include <cmath>
#include <cstdint>

#include "app/terminal/elements/saturating_cast.h"

namespace vorn::terminal {

Side mouse_side(const PaneSizeInfo& size_info, float x) {
  const auto px = saturating_cast<uint64_t>(x);
  const auto cell_width = saturating_cast<uint64_t>(size_info.cell_width);
  const auto padding = saturating_cast<uint64_t>(size_info.padding_x);
  // Cells narrower than a pixel have no halves to tell apart.
  if (cell_width == 0) return Side::Left;
  // Left of the padding the offset is 0, since the unsigned subtraction would wrap.
  const uint64_t cell_offset = (px > padding ? px - padding : 0) % cell_width;
  const auto half = saturating_cast<uint64_t>(0.5f * size_info.cell_width);
  // With 10-pixel cells, half is 5: offset 5 is left, 6 is right.
  if (cell_offset > half) return Side::Right;
  const float text_width = size_info.width - 2 * size_info.padding_x;
  const float last_column_end =
      size_info.width - size_info.padding_x - std::fmod(text_width, size_info.cell_width);
  return x >= last_column_end ? Side::Right : Side::Left;
}

}  // namespace vorn::terminal
