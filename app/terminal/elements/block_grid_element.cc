/*
 * Sizes a block grid from its cell counts, cuts that size to the room offered and paints the rows
 * that fit. The constructor works out the full size, layout() stores the cut one, and paint() uses
 * the stored size as its bounds, so layout has to run before painting.
 */
#include "app/terminal/elements/block_grid_element.h"

#include "app/terminal/elements/block_grid_renderer.h"

namespace vorn::terminal {

BlockGridElement::BlockGridElement(const BlockGrid& grid, const settings::Settings& settings,
                                   const PaneSizeInfo& size_info)
    : grid_(grid),
      params_(GridRenderParams::from(settings, size_info)),
      colors_(Colors::from(settings.theme)) {
  // For example, 80 columns and 3 rows of 8 by 16 cells take 640 by 48 pixels.
  size_ = vuvodo::Vector2F{static_cast<float>(grid_.grid().columns()) * size_info.cell_width,
                           static_cast<float>(grid_.len()) * size_info.cell_height};
}

vuvodo::Vector2F BlockGridElement::layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext&,
                                          const vuvodo::AppContext&) {
  // Cut to the room offered, never scaled.
  return store_size(vuvodo::min(*size_, constraint.max));
}

void BlockGridElement::paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
                             const vuvodo::AppContext&) {
  record_origin(origin, cx);
  const vuvodo::RectF bounds = vuvodo::RectF::from_origin_and_size(origin, *size_);
  // The grid's origin doubles as the top of the visible area, so painting begins at row 0.
  draw_block_grid_with_default_params(grid_, origin, origin, bounds, params_, colors_, overrides_,
                                      cx);
}

}  // namespace vorn::terminal
