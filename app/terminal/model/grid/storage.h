#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "app/terminal/model/grid/grid_coordinates.h"
#include "app/terminal/model/grid/grid_version.h"
#include "app/terminal/model/grid/row.h"

namespace vorn::terminal {

// The ring of rows under a grid. Offset 0 is the bottom visible line, offset lines - 1 the
// top visible line and offset total_lines - 1 the oldest history row; scrolling is a change of
// `ring_start_`, never a copy of rows.
class Storage {
 public:
  // Spare rows beyond this many are freed when history shrinks.
  static constexpr size_t kMaxSpareRows = 1000;
  // The array doubles while small and then grows by rows of at most this many cells at a time:
  // making rows costs mostly the first touch of their cells, and a growth comes between two
  // pieces of output, so it stays short (about a quarter of a millisecond).
  static constexpr size_t kMaxGrowthCells = 16'384;

  Storage(size_t lines, size_t columns) : visible_lines_(lines), total_lines_(lines) {
    rows_.reserve(lines);
    for (size_t i = 0; i < lines; ++i) rows_.emplace_back(columns);
  }

  size_t visible_lines() const { return visible_lines_; }
  size_t total_lines() const { return total_lines_; }
  size_t capacity() const { return rows_.size(); }
  // Changes with every non-const call, each of which may change the rows.
  uint64_t version() const { return version_.value(); }

  Row& operator[](VisibleLine line) { return at_offset(visible_lines_ - 1 - line.value); }
  const Row& operator[](VisibleLine line) const {
    return at_offset(visible_lines_ - 1 - line.value);
  }
  Row& operator[](AbsoluteRow row) { return at_offset(total_lines_ - 1 - row.value); }
  const Row& operator[](AbsoluteRow row) const { return at_offset(total_lines_ - 1 - row.value); }

  // Offsets count rows up from the bottom visible line, as scrolling moves them.
  Row& at_offset(size_t k) {
    version_.mark_changed();
    return rows_[index(k)];
  }
  const Row& at_offset(size_t k) const { return rows_[index(k)]; }
  void swap_offsets(size_t a, size_t b) {
    version_.mark_changed();
    std::swap(rows_[index(a)], rows_[index(b)]);
  }

  // Text moves up by `positions`: the rows that were above the top of use arrive at the bottom.
  void rotate_toward_history(size_t positions) {
    version_.mark_changed();
    size_t cap = rows_.size();
    ring_start_ = (ring_start_ + cap - positions % cap) % cap;
  }
  // The opposite rotation.
  void rotate_toward_bottom(size_t positions) {
    version_.mark_changed();
    ring_start_ = (ring_start_ + positions) % rows_.size();
  }

  // Raises `total_lines` by `n`. The array grows in proportion to what is in use, but never
  // past `max_rows` (the most the grid can use), so that a grid with little output stays small.
  void grow_total(size_t n, size_t columns, size_t max_rows) {
    version_.mark_changed();
    total_lines_ += n;
    if (rows_.size() < total_lines_) {
      rotate_to_zero();
      size_t step = std::min(rows_.size(),
                             std::max<size_t>(kMaxGrowthCells / std::max<size_t>(columns, 1), 1));
      size_t target = std::max(total_lines_, std::min(rows_.size() + step, max_rows));
      // Room for the rows to come grows by doubling, so small steps do not move every row.
      if (rows_.capacity() < target) {
        rows_.reserve(std::max(target, std::min(2 * rows_.capacity(), max_rows)));
      }
      while (rows_.size() < target) rows_.emplace_back(columns);
    }
  }
  // Takes the oldest `n` rows out of use.
  void shrink_total(size_t n) {
    version_.mark_changed();
    total_lines_ -= std::min(n, total_lines_ - visible_lines_);
    free_spare_rows();
  }
  void set_visible_lines(size_t lines) {
    version_.mark_changed();
    visible_lines_ = lines;
  }
  // For line-count changes, which move both counts together.
  void set_total_lines(size_t total) {
    version_.mark_changed();
    total_lines_ = total;
  }

  // Moves every row in use out, oldest first; the storage is left empty for `replace_rows`.
  std::vector<Row> take_rows_oldest_first() {
    version_.mark_changed();
    std::vector<Row> out;
    out.reserve(total_lines_);
    for (size_t k = total_lines_; k-- > 0;) out.push_back(std::move(at_offset(k)));
    rows_.clear();
    ring_start_ = 0;
    return out;
  }
  // Makes `rows` (oldest first) the ring.
  void replace_rows(std::vector<Row>&& rows) {
    version_.mark_changed();
    std::reverse(rows.begin(), rows.end());
    rows_ = std::move(rows);
    ring_start_ = 0;
    total_lines_ = rows_.size();
  }

  void free_spare_rows() {
    version_.mark_changed();
    if (rows_.size() > total_lines_ + kMaxSpareRows) {
      rotate_to_zero();
      rows_.erase(rows_.begin() + static_cast<ptrdiff_t>(total_lines_), rows_.end());
    }
  }

 private:
  size_t index(size_t k) const {
    size_t i = ring_start_ + k;
    return i >= rows_.size() ? i - rows_.size() : i;
  }
  void rotate_to_zero() {
    std::rotate(rows_.begin(), rows_.begin() + static_cast<ptrdiff_t>(ring_start_), rows_.end());
    ring_start_ = 0;
  }

  std::vector<Row> rows_;
  GridVersion version_;
  size_t ring_start_ = 0;
  size_t visible_lines_;
  size_t total_lines_;
};

}  // namespace vorn::terminal
