/*
 * Maps a pixel position to a row and column of the block list, and from there to a block or a cell
 * in its command or output grid. coord_to_point does the geometry; the row it returns goes to the
 * lookup functions, which seek in the height tree. Paint must run first, since it stores the
 * bounds and pinned header read here. Rows are fractional line counts from the top of the whole
 * list.
 */
#include <algorithm>

#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/elements/saturating_cast.h"
#include "base/fatal.h"
#include "base/sum_tree/cursor.h"

namespace vorn::terminal {
namespace {

using Seek = base::sum_tree::Cursor<BlockHeightItem, BlockHeight, BlockHeightSummary>;

// Seeks to the item at `row`, passing an item that ends exactly there.
Seek seek_row(const BlockList& blocks, float row) {
  Seek cursor(blocks.block_heights());
  // With one item covering rows 0 to 5 and the next 5 to 8, row 5 lands on the second.
  cursor.seek(BlockHeight{row}, base::sum_tree::Bias::Right);
  return cursor;
}

}  // namespace

std::optional<BlockListPoint> BlockListElement::coord_to_point(vuvodo::Vector2F position,
                                                               CoordMode mode) const {
  if (!bounds_ || !size_) return std::nullopt;
  const float lh = line_height();
  const float cw = size_info_.cell_width;
  // The negated comparisons turn away NaN as well as zero and negative sizes before the divisions
  // below.
  if (!(lh > 0) || !(cw > 0)) return std::nullopt;
  auto model = model_->lock();
  const BlockList& blocks = model->block_list();
  const float total = blocks.block_heights().summary().height;
  const size_t columns = blocks.size().columns;
  if (!(total > 0) || columns == 0) return std::nullopt;
  const vuvodo::Vector2F r = position - bounds_->min;
  // Positive when the list is shorter than the element and sits on its bottom edge. With 30
  // visible lines, 10 in the list and no scrolling, a y of 25 lines becomes row 5.
  const float gap = visible_lines() - total;
  float y = r.y / lh;
  const bool above_short_list = gap > 0 && y < gap;
  const float pad = size_info_.padding_x;
  switch (mode) {
    case CoordMode::Strict:
      if (r.x < 0 || r.x > size_->x || r.y > size_->y || above_short_list) return std::nullopt;
      break;
    case CoordMode::Lenient:
      break;
    case CoordMode::Cells:
      if (above_short_list || r.y > size_->y || r.x < pad || r.x + pad > size_->x) {
        return std::nullopt;
      }
      break;
  }
  // A pinned header is drawn below its block's real top. If that top is 60 px higher and lines are
  // 20 px, 3 lines come off, so the header's first line maps to the block's first row.
  if (sticky_header_ && sticky_header_->rect.contains(position)) {
    y -= (sticky_header_->rect.min.y - sticky_header_->block_top.y) / lh;
  }
  // The inner max keeps the upper limit from going below the lower one, which std::clamp requires.
  const float row =
      std::clamp(y + top_line(blocks) - std::max(gap, 0.0f), 0.0f, std::max(total - 1, 0.0f));
  // With padding 10 and cells 8 px wide, an x of 30 gives 20 / 8, so column 2; left padding gives
  // column 0.
  const size_t column =
      std::min(saturating_cast<size_t>(std::max(r.x - pad, 0.0f) / cw), columns - 1);
  return BlockListPoint{row, column};
}

std::optional<BlockIndex> BlockListElement::block_index_from_point(const BlockList& blocks,
                                                                   float row) {
  Seek cursor = seek_row(blocks, row);
  const BlockHeightItem* item = cursor.item();
  if (!item || item->kind != BlockHeightItem::Kind::Block) return std::nullopt;
  // The cursor's sum covers the items before this one, so the count of earlier blocks is this
  // block's index.
  return BlockIndex{cursor.sum_position().block_count};
}

std::optional<WithinBlock<Point>> BlockListElement::block_list_point_to_grid_point(
    size_t column, const BlockList& blocks, float row) {
  Seek cursor = seek_row(blocks, row);
  const BlockHeightItem* item = cursor.item();
  const BlockIndex index{cursor.sum_position().block_count};
  if (!item || item->kind != BlockHeightItem::Kind::Block ||
      index.value >= blocks.blocks().size()) {
    return std::nullopt;
  }
  // The height above the block is subtracted because find takes an offset in lines from the
  // block's own top.
  const BlockSection section =
      blocks.blocks()[index.value]->find(row - cursor.sum_position().height);
  switch (section.kind) {
    case BlockSection::Kind::CommandRow:
      return WithinBlock<Point>{
          {AbsoluteRow(section.row), Column(column)}, index, GridType::Command};
    case BlockSection::Kind::OutputRow:
      return WithinBlock<Point>{
          {AbsoluteRow(section.row), Column(column)}, index, GridType::Output};
    default:
      return std::nullopt;
  }
}

std::optional<WithinBlock<Point>> BlockListElement::grid_point_at(vuvodo::Vector2F position) const {
  auto point = coord_to_point(position, CoordMode::Cells);
  if (!point) return std::nullopt;
  return block_list_point_to_grid_point(point->column, model_->lock()->block_list(), point->row);
}

std::optional<BlockIndex> BlockListElement::block_at(vuvodo::Vector2F position,
                                                     CoordMode mode) const {
  auto point = coord_to_point(position, mode);
  if (!point) return std::nullopt;
  return block_index_from_point(model_->lock()->block_list(), point->row);
}

bool BlockListElement::in_sticky_header(vuvodo::Vector2F position) const {
  return sticky_header_ && sticky_header_->rect.contains(position);
}

bool BlockListElement::inside(vuvodo::Vector2F position) const {
  return required_bounds().contains(position);
}

const vuvodo::RectF& BlockListElement::required_bounds() const {
  if (!bounds_) base::fatal("Bounds should be set before event dispatching");
  return *bounds_;
}

}  // namespace vorn::terminal
