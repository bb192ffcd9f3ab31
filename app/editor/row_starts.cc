#include "app/editor/row_starts.h"

#include <algorithm>
#include <iterator>

namespace vorn::editor {

namespace {

// How many entries of a non-empty sorted run are at most `value`. Conversions land at random,
// so each step picks its half by a conditional move rather than a branch that is mispredicted
// half the time.
template <typename T>
std::size_t count_at_most(const std::vector<T>& sorted, T value) {
  const T* base = sorted.data();
  std::size_t n = sorted.size();
  while (n > 1) {
    const std::size_t half = n / 2;
    base += base[half] <= value ? half : 0;
    n -= half;
  }
  return static_cast<std::size_t>(base - sorted.data()) + (*base <= value ? 1 : 0);
}

}  // namespace

std::vector<std::size_t> row_starts_of(std::string_view text) {
  std::vector<std::size_t> starts;
  std::size_t chars = 0;
  for (const char byte : text) {
    // Every byte but a continuation byte starts a character.
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++chars;
    if (byte == '\n') starts.push_back(chars);
  }
  return starts;
}

RowStarts::RowStarts(std::string_view text) {
  std::vector<std::size_t> rows = row_starts_of(text);
  rows.insert(rows.begin(), 0);
  rebuild_blocks(0, 0, rows);
  update_row_guide(0);
}

std::uint32_t RowStarts::row_count() const {
  return block_rows_.back() + static_cast<std::uint32_t>(blocks_.back().size());
}

std::size_t RowStarts::block_at_offset(std::size_t offset) const {
  return count_at_most(block_offsets_, offset) - 1;
}

Point RowStarts::point_for_offset(std::size_t offset) const {
  const std::size_t block = block_at_offset(offset);
  const std::vector<std::size_t>& rows = blocks_[block];
  const std::size_t inside = offset - block_offsets_[block];
  const std::size_t row = count_at_most(rows, inside) - 1;
  return {block_rows_[block] + static_cast<std::uint32_t>(row),
          static_cast<std::uint32_t>(inside - rows[row])};
}

std::size_t RowStarts::offset_for_point(Point point) const {
  std::size_t block = row_guide_[point.row / kRowsPerGuide];
  while (block + 1 < block_rows_.size() && block_rows_[block + 1] <= point.row) ++block;
  return block_offsets_[block] + blocks_[block][point.row - block_rows_[block]] + point.column;
}

void RowStarts::replace(std::size_t start, std::size_t end,
                        std::span<const std::size_t> inserted_row_starts,
                        std::size_t inserted_len) {
  // Unsigned wrap-around adds a negative shift exactly.
  const std::size_t shift = inserted_len - (end - start);
  const std::size_t first = block_at_offset(start);
  // Rows starting in (start, end] lose the line break before them.
  const std::size_t last = block_at_offset(end);

  if (first == last) {
    std::vector<std::size_t>& rows = blocks_[first];
    const std::size_t base = block_offsets_[first];
    const auto removed_begin = std::upper_bound(rows.begin(), rows.end(), start - base);
    const auto removed_end = std::upper_bound(removed_begin, rows.end(), end - base);
    const std::size_t removed = removed_end - removed_begin;
    if (rows.size() - removed + inserted_row_starts.size() <= kMaxRowsPerBlock) {
      for (auto row = removed_end; row != rows.end(); ++row) *row += shift;
      const std::size_t at = removed_begin - rows.begin();
      const std::size_t reused = std::min(removed, inserted_row_starts.size());
      for (std::size_t i = 0; i < reused; ++i) rows[at + i] = start - base + inserted_row_starts[i];
      if (removed > reused) {
        rows.erase(rows.begin() + at + reused, rows.begin() + at + removed);
      } else {
        rows.insert(rows.begin() + at + reused, inserted_row_starts.size() - reused, 0);
        for (std::size_t i = reused; i < inserted_row_starts.size(); ++i) {
          rows[at + i] = start - base + inserted_row_starts[i];
        }
      }
      shift_blocks_after(first, static_cast<std::ptrdiff_t>(shift),
                         static_cast<std::ptrdiff_t>(inserted_row_starts.size()) -
                             static_cast<std::ptrdiff_t>(removed));
      if (removed > 0 || !inserted_row_starts.empty()) update_row_guide(first);
      return;
    }
  }

  // Across blocks, or past a block's room: the touched blocks' rows are laid out anew.
  std::vector<std::size_t> rows;
  std::size_t old_rows = 0;
  bool inserted = false;
  const auto insert_new_rows = [&] {
    for (const std::size_t row : inserted_row_starts) rows.push_back(start + row);
    inserted = true;
  };
  for (std::size_t block = first; block <= last; ++block) {
    old_rows += blocks_[block].size();
    for (const std::size_t relative : blocks_[block]) {
      const std::size_t row = block_offsets_[block] + relative;
      if (row <= start) {
        rows.push_back(row);
      } else if (row > end) {
        if (!inserted) insert_new_rows();
        rows.push_back(row + shift);
      }
    }
  }
  if (!inserted) insert_new_rows();
  const std::size_t after = rebuild_blocks(first, last + 1, rows);
  shift_blocks_after(after - 1, static_cast<std::ptrdiff_t>(shift),
                     static_cast<std::ptrdiff_t>(rows.size()) -
                         static_cast<std::ptrdiff_t>(old_rows));
  update_row_guide(first);
}

std::size_t RowStarts::rebuild_blocks(std::size_t first, std::size_t end,
                                      std::span<const std::size_t> rows) {
  const std::uint32_t first_row = first < block_rows_.size() ? block_rows_[first] : 0;
  std::vector<std::size_t> offsets;
  std::vector<std::uint32_t> row_indices;
  std::vector<std::vector<std::size_t>> built;
  // The fewest blocks that hold the rows, of nearly equal fill.
  const std::size_t groups = (rows.size() + kMaxRowsPerBlock - 1) / kMaxRowsPerBlock;
  std::size_t begin = 0;
  for (std::size_t group = 0; group < groups; ++group) {
    const std::size_t group_end = begin + (rows.size() - begin) / (groups - group);
    offsets.push_back(rows[begin]);
    row_indices.push_back(first_row + static_cast<std::uint32_t>(begin));
    std::vector<std::size_t>& relative = built.emplace_back();
    relative.reserve(group_end - begin);
    for (std::size_t i = begin; i < group_end; ++i) relative.push_back(rows[i] - rows[begin]);
    begin = group_end;
  }
  const auto put = [&](auto& blocks, auto& replacement) {
    blocks.erase(blocks.begin() + first, blocks.begin() + end);
    blocks.insert(blocks.begin() + first, std::make_move_iterator(replacement.begin()),
                  std::make_move_iterator(replacement.end()));
  };
  put(block_offsets_, offsets);
  put(block_rows_, row_indices);
  put(blocks_, built);
  return first + groups;
}

void RowStarts::update_row_guide(std::size_t first) {
  const std::uint32_t rows = row_count();
  // Guide rows before the block's first row lie in the blocks before it, which are unchanged.
  std::size_t guide = (block_rows_[first] + kRowsPerGuide - 1) / kRowsPerGuide;
  row_guide_.resize((rows + kRowsPerGuide - 1) / kRowsPerGuide);
  std::size_t block = first;
  for (; guide < row_guide_.size(); ++guide) {
    const std::uint32_t row = static_cast<std::uint32_t>(guide) * kRowsPerGuide;
    while (block + 1 < block_rows_.size() && block_rows_[block + 1] <= row) ++block;
    row_guide_[guide] = static_cast<std::uint32_t>(block);
  }
}

void RowStarts::shift_blocks_after(std::size_t block, std::ptrdiff_t chars, std::ptrdiff_t rows) {
  for (std::size_t i = block + 1; i < blocks_.size(); ++i) {
    block_offsets_[i] += static_cast<std::size_t>(chars);
    block_rows_[i] += static_cast<std::uint32_t>(rows);
  }
}

}  // namespace vorn::editor
