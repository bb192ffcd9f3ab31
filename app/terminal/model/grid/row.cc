#include "app/terminal/model/grid/row.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorn::terminal {

const ZeroWidthChars* Row::zero_width(size_t col) const {
  for (const ZeroWidthEntry& entry : extras_) {
    if (entry.column == col) return &entry.chars;
    if (entry.column > col) break;
  }
  return nullptr;
}

void Row::push_zero_width(size_t col, char32_t c) {
  occupied_ = std::max(occupied_, col + 1);
  auto it = extras_from(col);
  if (it == extras_.end() || it->column != col) it = extras_.insert(it, ZeroWidthEntry{col, {}});
  it->chars.push_back(c);
}

Row::Extras::iterator Row::extras_from(size_t col) {
  return std::lower_bound(extras_.begin(), extras_.end(), col,
                          [](const ZeroWidthEntry& e, size_t c) { return e.column < c; });
}

void Row::drop_extras(size_t from, size_t to) {
  auto first = extras_from(from);
  auto last =
      std::find_if(first, extras_.end(), [to](const ZeroWidthEntry& e) { return e.column >= to; });
  extras_.erase(first, last);
}

void Row::reset(const Cell& template_cell) {
  // A copy, so that the stores to the cells need not reload it.
  const Color background = template_cell.bg;
  if (cells_.back().bg != background) {
    occupied_ = cells_.size();
  }
  for (size_t i = 0; i < occupied_; ++i) {
    cells_[i].reset(background);
  }
  extras_.clear();
  occupied_ = 0;
}

void Row::erase(size_t from, size_t to, Color background) {
  to = std::min(to, cells_.size());
  if (from >= to) return;
  occupied_ = std::max(occupied_, to);
  for (size_t i = from; i < to; ++i) cells_[i].reset(background);
  clear_zero_width(from, to);
}

void Row::write_ascii(size_t col, std::span<const uint8_t> run, const Cell& template_cell) {
  const size_t end = col + run.size();
  occupied_ = std::max(occupied_, end);
  clear_zero_width(col, end);
  Cell* out = cells_.data() + col;
#if defined(__SSE2__)
  // A whole cell per store: the template's colours and flags, the furthest-cursor mark kept
  // from the old cell, the character in the first lane.
  static_assert(sizeof(Cell) == 16 && offsetof(Cell, c) == 0 && offsetof(Cell, fg) == 4 &&
                offsetof(Cell, bg) == 8 && offsetof(Cell, flags) == 12);
  uint32_t fg;
  uint32_t bg;
  std::memcpy(&fg, &template_cell.fg, sizeof fg);
  std::memcpy(&bg, &template_cell.bg, sizeof bg);
  const __m128i base =
      _mm_set_epi32(template_cell.flags, static_cast<int>(bg), static_cast<int>(fg), 0);
  const __m128i keep = _mm_set_epi32(cell_flags::kMaxCursorMark, 0, 0, 0);
  for (size_t i = 0; i < run.size(); ++i) {
    auto* p = reinterpret_cast<__m128i*>(out + i);
    __m128i kept = _mm_and_si128(_mm_loadu_si128(p), keep);
    _mm_storeu_si128(p, _mm_or_si128(_mm_or_si128(base, kept), _mm_cvtsi32_si128(run[i])));
  }
#else
  for (size_t i = 0; i < run.size(); ++i) {
    Cell& cell = out[i];
    cell.c = run[i];
    cell.fg = template_cell.fg;
    cell.bg = template_cell.bg;
    cell.flags = template_cell.flags | (cell.flags & cell_flags::kMaxCursorMark);
  }
#endif
}

void Row::prefetch_for_reset() const {
  constexpr size_t kCacheLine = 64;
  const auto* begin = reinterpret_cast<const char*>(cells_.data());
  const auto* end = reinterpret_cast<const char*>(cells_.data() + occupied_);
  for (const char* p = begin; p < end; p += kCacheLine) __builtin_prefetch(p, 1);
}

void Row::shift_right(size_t col, size_t count) {
  const size_t size = cells_.size();
  if (col >= size || count == 0) return;
  count = std::min(count, size - col);
  occupied_ = size;
  std::move_backward(cells_.begin() + static_cast<ptrdiff_t>(col),
                     cells_.end() - static_cast<ptrdiff_t>(count), cells_.end());
  drop_extras(size - count, size);
  for (auto it = extras_from(col); it != extras_.end(); ++it) it->column += count;
}

void Row::shift_left(size_t col, size_t count) {
  const size_t size = cells_.size();
  if (col >= size || count == 0) return;
  count = std::min(count, size - col);
  occupied_ = size;
  std::move(cells_.begin() + static_cast<ptrdiff_t>(col + count), cells_.end(),
            cells_.begin() + static_cast<ptrdiff_t>(col));
  drop_extras(col, col + count);
  for (auto it = extras_from(col + count); it != extras_.end(); ++it) it->column -= count;
}

Row Row::split_off(size_t col) {
  Row tail;
  if (col >= cells_.size()) return tail;
  tail.cells_.assign(cells_.begin() + static_cast<ptrdiff_t>(col), cells_.end());
  tail.occupied_ = tail.cells_.size();
  auto first = extras_from(col);
  for (auto it = first; it != extras_.end(); ++it) {
    tail.extras_.push_back(ZeroWidthEntry{it->column - col, std::move(it->chars)});
  }
  extras_.erase(first, extras_.end());
  cells_.resize(col);
  occupied_ = std::min(occupied_, col);
  return tail;
}

std::optional<Row> Row::shrink(size_t columns) {
  if (cells_.size() <= columns) {
    return std::nullopt;
  }
  Row tail = split_off(columns);
  size_t n = tail.line_length();
  if (n == 0) {
    return std::nullopt;
  }
  tail.cells_.resize(n);
  tail.occupied_ = n;
  return tail;
}

void Row::append(Row&& tail) {
  const size_t offset = cells_.size();
  cells_.insert(cells_.end(), tail.cells_.begin(), tail.cells_.end());
  for (ZeroWidthEntry& entry : tail.extras_) {
    extras_.push_back(ZeroWidthEntry{entry.column + offset, std::move(entry.chars)});
  }
  occupied_ = std::min(occupied_ + tail.cells_.size(), cells_.size());
}

void Row::prepend(Row&& head) {
  const size_t offset = head.cells_.size();
  cells_.insert(cells_.begin(), head.cells_.begin(), head.cells_.end());
  for (ZeroWidthEntry& entry : extras_) entry.column += offset;
  extras_.insert(extras_.begin(), std::make_move_iterator(head.extras_.begin()),
                 std::make_move_iterator(head.extras_.end()));
  occupied_ = std::min(occupied_ + offset, cells_.size());
}

size_t Row::line_length() const {
  size_t n = cells_.size();
  while (n > 0 && is_empty(n - 1)) {
    --n;
  }
  return n;
}

}  // namespace vorn::terminal
