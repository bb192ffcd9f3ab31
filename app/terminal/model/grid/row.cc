#include "app/terminal/model/grid/row.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorn::terminal {
namespace {

// The whole-cell stores below rely on this layout.
static_assert(sizeof(Cell) == 16 && offsetof(Cell, c) == 0 && offsetof(Cell, fg) == 4 &&
              offsetof(Cell, bg) == 8 && offsetof(Cell, flags) == 12);

// One whole-cell store per cell: a plain copy of a cell with padding becomes two overlapping
// stores, which costs dearly on the cold rows that scrolling recycles.
void fill_cells(Cell* out, size_t count, const Cell& value) {
#if defined(__SSE2__)
  __m128i bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (size_t i = 0; i < count; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bits);
#else
  std::fill_n(out, count, value);
#endif
}

// A cell's character with its foreground, and its background, as two words.
struct CellWords {
  uint64_t head = 0;
  uint32_t background = 0;

  explicit CellWords(const Cell& cell) {
    std::memcpy(&head, &cell, sizeof head);
    std::memcpy(&background, &cell.bg, sizeof background);
  }
};

// Whether the cell reads as `kDefaultCell`, in word compares rather than one per member:
// compacting a finished block asks this of most of its cells.
bool is_default_cell(const Cell& cell) {
  static const CellWords kDefault(kDefaultCell);
  const CellWords words(cell);
  return words.head == kDefault.head && words.background == kDefault.background && cell.flags == 0;
}

}  // namespace

std::span<const char32_t> Row::marks_at(size_t col) const {
  for (size_t i = 0; i < extras_.size(); i += kHead + extras_[i + 1]) {
    if (extras_[i] == col) return {extras_.data() + i + kHead, extras_[i + 1]};
    if (extras_[i] > col) break;
  }
  return {};
}

void Row::push_zero_width(size_t col, char32_t c) {
  make_whole();
  raise_occupied(col + 1);
  const auto column = static_cast<char32_t>(col);
  // Marks mostly follow the character just printed: at the last record or after it.
  if (extras_.empty() || extras_[last_record_] < column) {
    last_record_ = static_cast<uint32_t>(extras_.size());
    extras_.push_back(column);
    extras_.push_back(1);
    extras_.push_back(c);
    return;
  }
  if (extras_[last_record_] == column) {
    ++extras_[last_record_ + 1];
    extras_.push_back(c);
    return;
  }
  const size_t i = record_from(col);
  if (extras_[i] == column) {
    const size_t end = i + kHead + extras_[i + 1];
    ++extras_[i + 1];
    extras_.insert(extras_.begin() + static_cast<ptrdiff_t>(end), c);
  } else {
    const char32_t record[] = {column, 1, c};
    extras_.insert(extras_.begin() + static_cast<ptrdiff_t>(i), std::begin(record),
                   std::end(record));
  }
  find_last_record();
}

size_t Row::record_from(size_t col) const {
  size_t i = 0;
  while (i < extras_.size() && extras_[i] < col) i += kHead + extras_[i + 1];
  return i;
}

void Row::move_records(size_t first, int64_t delta) {
  for (size_t i = first; i < extras_.size(); i += kHead + extras_[i + 1]) {
    extras_[i] = static_cast<char32_t>(static_cast<int64_t>(extras_[i]) + delta);
  }
}

void Row::find_last_record() {
  last_record_ = 0;
  for (size_t i = 0; i < extras_.size(); i += kHead + extras_[i + 1]) {
    last_record_ = static_cast<uint32_t>(i);
  }
}

void Row::drop_extras(size_t from, size_t to) {
  const size_t first = record_from(from);
  const size_t last = record_from(to);
  if (first == last) return;
  extras_.erase(extras_.begin() + static_cast<ptrdiff_t>(first),
                extras_.begin() + static_cast<ptrdiff_t>(last));
  find_last_record();
}

void Row::blank_straddling(size_t from, size_t to) {
  auto blank = [this](size_t col) {
    Cell& cell = at_mut(col);
    cell.c = U' ';
    cell.flags &= ~(cell_flags::kWide | cell_flags::kWideSpacer);
    clear_zero_width(col, col + 1);
  };
  for (size_t edge : {from, to}) {
    if (edge == 0 || edge >= cells_.size()) continue;
    // Each half is blanked only if it is one, so a lone half left by older edits goes too.
    if (cells_[edge - 1].has(cell_flags::kWide)) blank(edge - 1);
    if (cells_[edge].has(cell_flags::kWideSpacer)) blank(edge);
  }
}

void Row::reset(const Cell& template_cell) {
  make_whole();
  // A copy, so that the stores to the cells need not reload it.
  const Color background = template_cell.bg;
  if (cells_.back().bg != background) {
    set_occupied(cells_.size());
  }
  fill_cells(cells_.data(), occupied_, Cell::blank(background));
  extras_.clear();
  occupied_ = 0;
}

void Row::erase(size_t from, size_t to, Color background) {
  make_whole();
  to = std::min(to, cells_.size());
  if (from >= to) return;
  raise_occupied(to);
  fill_cells(cells_.data() + from, to - from, Cell::blank(background));
  clear_zero_width(from, to);
}

void Row::write_ascii(size_t col, std::span<const uint8_t> run, const Cell& template_cell) {
  make_whole();
  const size_t end = col + run.size();
  raise_occupied(end);
  clear_zero_width(col, end);
  Cell* out = cells_.data() + col;
#if defined(__SSE2__)
  // A whole cell per store: the template's colours and flags, the furthest-cursor mark kept
  // from the old cell, the character in the first lane.
  uint32_t fg;
  uint32_t bg;
  std::memcpy(&fg, &template_cell.fg, sizeof fg);
  std::memcpy(&bg, &template_cell.bg, sizeof bg);
  const __m128i base =
      _mm_set_epi32(template_cell.flags, static_cast<int>(bg), static_cast<int>(fg), 0);
  const __m128i keep = _mm_set_epi32(cell_flags::kMaxCursorMark, 0, 0, 0);
  auto store = [&](size_t i, __m128i cell) {
    auto* p = reinterpret_cast<__m128i*>(out + i);
    _mm_storeu_si128(p, _mm_or_si128(cell, _mm_and_si128(_mm_loadu_si128(p), keep)));
  };
  // Four cells a step: the characters spread one to a lane, then each paired with the colours.
  const __m128i foregrounds = _mm_set1_epi32(static_cast<int>(fg));
  const __m128i rest = _mm_set_epi32(template_cell.flags, static_cast<int>(bg), template_cell.flags,
                                     static_cast<int>(bg));
  const __m128i zero = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 4 <= run.size(); i += 4) {
    uint32_t four;
    std::memcpy(&four, run.data() + i, sizeof four);
    const __m128i chars = _mm_unpacklo_epi16(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero), zero);
    const __m128i first = _mm_unpacklo_epi32(chars, foregrounds);
    const __m128i second = _mm_unpackhi_epi32(chars, foregrounds);
    store(i, _mm_unpacklo_epi64(first, rest));
    store(i + 1, _mm_unpackhi_epi64(first, rest));
    store(i + 2, _mm_unpacklo_epi64(second, rest));
    store(i + 3, _mm_unpackhi_epi64(second, rest));
  }
  for (; i < run.size(); ++i) store(i, _mm_or_si128(base, _mm_cvtsi32_si128(run[i])));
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

void Row::prefetch_occupied(Access access) const {
  constexpr size_t kCacheLine = 64;
  const auto* begin = reinterpret_cast<const char*>(cells_.data());
  const auto* end = reinterpret_cast<const char*>(cells_.data() + occupied_);
  for (const char* p = begin; p < end; p += kCacheLine) {
    if (access == Access::Write) {
      __builtin_prefetch(p, 1);
    } else {
      __builtin_prefetch(p, 0);
    }
  }
}

void Row::shift_right(size_t col, size_t count) {
  make_whole();
  const size_t size = cells_.size();
  if (col >= size || count == 0) return;
  count = std::min(count, size - col);
  set_occupied(size);
  std::move_backward(cells_.begin() + static_cast<ptrdiff_t>(col),
                     cells_.end() - static_cast<ptrdiff_t>(count), cells_.end());
  clear_zero_width(size - count, size);
  move_records(record_from(col), static_cast<int64_t>(count));
}

void Row::shift_left(size_t col, size_t count) {
  make_whole();
  const size_t size = cells_.size();
  if (col >= size || count == 0) return;
  count = std::min(count, size - col);
  set_occupied(size);
  std::move(cells_.begin() + static_cast<ptrdiff_t>(col + count), cells_.end(),
            cells_.begin() + static_cast<ptrdiff_t>(col));
  clear_zero_width(col, col + count);
  move_records(record_from(col + count), -static_cast<int64_t>(count));
}

Row Row::split_off(size_t col) {
  make_whole();
  Row tail;
  if (col >= cells_.size()) return tail;
  tail.cells_.assign(cells_.begin() + static_cast<ptrdiff_t>(col), cells_.end());
  tail.occupied_ = static_cast<uint32_t>(tail.cells_.size());
  const size_t first = record_from(col);
  if (first < extras_.size()) {
    tail.extras_.assign(extras_.begin() + static_cast<ptrdiff_t>(first), extras_.end());
    tail.move_records(0, -static_cast<int64_t>(col));
    tail.find_last_record();
    extras_.resize(first);
    find_last_record();
  }
  cells_.resize(col);
  set_occupied(occupied_);
  return tail;
}

std::optional<Row> Row::shrink(size_t columns) {
  make_whole();
  if (cells_.size() <= columns) {
    return std::nullopt;
  }
  Row tail = split_off(columns);
  size_t n = tail.line_length();
  if (n == 0) {
    return std::nullopt;
  }
  tail.cells_.resize(n);
  tail.set_occupied(n);
  return tail;
}

void Row::append(Row&& tail) {
  make_whole();
  tail.make_whole();
  const size_t offset = cells_.size();
  cells_.insert(cells_.end(), tail.cells_.begin(), tail.cells_.end());
  if (!tail.extras_.empty()) {
    tail.move_records(0, static_cast<int64_t>(offset));
    extras_.insert(extras_.end(), tail.extras_.begin(), tail.extras_.end());
    find_last_record();
  }
  set_occupied(occupied_ + tail.cells_.size());
}

void Row::prepend(Row&& head) {
  make_whole();
  head.make_whole();
  const size_t offset = head.cells_.size();
  cells_.insert(cells_.begin(), head.cells_.begin(), head.cells_.end());
  move_records(0, static_cast<int64_t>(offset));
  extras_.insert(extras_.begin(), head.extras_.begin(), head.extras_.end());
  find_last_record();
  set_occupied(occupied_ + offset);
}

size_t Row::line_length() const {
  // The unstored cells of a compact row are default cells, which are empty.
  size_t n = cells_.size();
  while (n > 0 && is_empty(n - 1)) {
    --n;
  }
  return n;
}

std::vector<Cell> Row::cells() const {
  std::vector<Cell> all(cells_);
  all.resize(size());
  return all;
}

void Row::compact() {
  size_t kept = cells_.size();
  // Past `occupied` every cell is the same blank, as `reset` relies on: when that blank is the
  // default cell and no mark lies there, none of them needs a look.
  if (occupied_ < kept && is_default_cell(cells_.back()) &&
      (extras_.empty() || extras_[last_record_] < occupied_)) {
    kept = occupied_;
  }
  while (kept > 0 && is_default_cell(cells_[kept - 1]) && zero_width(kept - 1).empty()) --kept;
  unstored_ += static_cast<uint32_t>(cells_.size() - kept);
  cells_.resize(kept);
  cells_.shrink_to_fit();
  extras_.shrink_to_fit();
  set_occupied(occupied_);
}

void Row::store_unstored() {
  cells_.resize(size());
  unstored_ = 0;
}

bool operator==(const Row& a, const Row& b) {
  if (a.size() != b.size() || a.extras_ != b.extras_) return false;
  if (a.unstored_ == 0 && b.unstored_ == 0) return a.cells_ == b.cells_;
  for (size_t col = 0; col < a.size(); ++col) {
    if (a[col] != b[col]) return false;
  }
  return true;
}

}  // namespace vorn::terminal
