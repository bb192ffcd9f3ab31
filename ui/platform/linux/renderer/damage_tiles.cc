/*
 * Finds which parts of the drawable changed between two frames by comparing one hash per tile. A
 * frame is built with reset() and then one add() per drawn box, in drawing order; damage_since()
 * then compares its grid with the previous frame's. Neighbouring changed tiles are joined into
 * runs, runs into taller rectangles, and too many rectangles into one bounding box. Both grids
 * must have been sized for the same drawable for a tile-by-tile comparison.
 */
#include "ui/platform/linux/renderer/damage_tiles.h"

#include <algorithm>

namespace vuvodo::linux_platform {
namespace {

// The common starting value: tiles nothing was drawn on compare equal from frame to frame.
constexpr uint64_t kEmptyTile = 0x9e3779b97f4a7c15ull;

// Order-sensitive: the same records in another order blend to other pixels.
uint64_t mix(uint64_t tile, uint64_t hash) {
  // The low bits of a product depend on the low bits of its input alone, so the shift folds the
  // high bits back down. Each step is reversible, so for one tile value two different hashes give
  // two different results.
  uint64_t h = (tile ^ hash) * 0xff51afd7ed558ccdull;
  return h ^ (h >> 33);
}

}  // namespace

void DamageTiles::reset(Vector2I size) {
  size_ = {std::max(size.x, 0), std::max(size.y, 0)};
  // Rounds up so that a partial tile at the edge counts: 100 x 50 pixels give 4 columns and 4
  // rows.
  columns_ = (size_.x + kTileWidth - 1) / kTileWidth;
  rows_ = (size_.y + kTileHeight - 1) / kTileHeight;
  hashes_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), kEmptyTile);
}

void DamageTiles::add(int64_t left, int64_t top, int64_t right, int64_t bottom, uint64_t hash) {
  // Clipping happens in 64 bits, before the casts below, so boxes far outside the drawable cannot
  // overflow the tile indices.
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, size_.x);
  bottom = std::min<int64_t>(bottom, size_.y);
  if (left >= right || top >= bottom) return;
  const auto first_column = static_cast<int32_t>(left / kTileWidth);
  // The right edge is exclusive, so the last pixel is right - 1: a box ending at 64 stops in
  // column 1, one ending at 65 reaches column 2.
  const auto last_column = static_cast<int32_t>((right - 1) / kTileWidth);
  const auto first_row = static_cast<int32_t>(top / kTileHeight);
  const auto last_row = static_cast<int32_t>((bottom - 1) / kTileHeight);
  for (int32_t row = first_row; row <= last_row; ++row) {
    uint64_t* tiles = hashes_.data() + static_cast<size_t>(row) * static_cast<size_t>(columns_);
    for (int32_t column = first_column; column <= last_column; ++column) {
      tiles[column] = mix(tiles[column], hash);
    }
  }
}

std::vector<ScissorRect> DamageTiles::damage_since(const DamageTiles& previous) const {
  const ScissorRect whole{0, 0, static_cast<uint64_t>(size_.x), static_cast<uint64_t>(size_.y)};
  if (size_.x == 0 || size_.y == 0) return {};
  // Past this point the two grids have the same shape, so one index names the same tile in both.
  if (previous.size_.x != size_.x || previous.size_.y != size_.y) return {whole};
  // Runs of changed tiles along each tile row; a run directly under one of the same columns
  // extends it downwards.
  struct Run {
    int32_t first_column;
    int32_t end_column;
    int32_t first_row;
    int32_t end_row;
  };
  std::vector<Run> runs;
  // Indices into runs, as pointers would dangle when it grows. `open` holds the runs that reached
  // the row above.
  std::vector<size_t> open;
  std::vector<size_t> still_open;
  for (int32_t row = 0; row < rows_; ++row) {
    still_open.clear();
    const size_t start = static_cast<size_t>(row) * static_cast<size_t>(columns_);
    for (int32_t column = 0; column < columns_;) {
      if (hashes_[start + column] == previous.hashes_[start + column]) {
        ++column;
        continue;
      }
      int32_t end = column + 1;
      while (end < columns_ && hashes_[start + end] != previous.hashes_[start + end]) ++end;
      // The columns must match exactly; a run that is wider, narrower or shifted starts a
      // rectangle of its own.
      auto above = std::find_if(open.begin(), open.end(), [&](size_t index) {
        return runs[index].first_column == column && runs[index].end_column == end;
      });
      if (above != open.end()) {
        runs[*above].end_row = row + 1;
        still_open.push_back(*above);
      } else {
        still_open.push_back(runs.size());
        runs.push_back({column, end, row, row + 1});
      }
      column = end;
    }
    // Runs not continued in this row drop out here, so an unchanged row in between splits an area
    // in two.
    open.swap(still_open);
  }
  const auto to_pixels = [&](const Run& run) {
    const int32_t left = run.first_column * kTileWidth;
    const int32_t top = run.first_row * kTileHeight;
    // Edge tiles may stick out of the drawable: for a width of 100, column end 4 gives 128, cut
    // back to 100.
    const int32_t right = std::min(run.end_column * kTileWidth, size_.x);
    const int32_t bottom = std::min(run.end_row * kTileHeight, size_.y);
    return ScissorRect{static_cast<uint64_t>(left), static_cast<uint64_t>(top),
                       static_cast<uint64_t>(right - left), static_cast<uint64_t>(bottom - top)};
  };
  if (runs.size() <= kMaxRects) {
    std::vector<ScissorRect> rects;
    rects.reserve(runs.size());
    for (const Run& run : runs) rects.push_back(to_pixels(run));
    return rects;
  }
  // There are more than kMaxRects runs here, so front() exists.
  Run bounds = runs.front();
  for (const Run& run : runs) {
    bounds.first_column = std::min(bounds.first_column, run.first_column);
    bounds.end_column = std::max(bounds.end_column, run.end_column);
    bounds.first_row = std::min(bounds.first_row, run.first_row);
    bounds.end_row = std::max(bounds.end_row, run.end_row);
  }
  return {to_pixels(bounds)};
}

}  // namespace vuvodo::linux_platform
