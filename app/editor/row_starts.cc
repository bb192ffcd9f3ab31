#include "app/editor/row_starts.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <iterator>
#include <optional>

namespace vorn::editor {

namespace {

// How many entries of a non-empty sorted run are at most `value`. Conversions land at random,
// so each step picks its half by a conditional move rather than a branch that is mispredicted
// half the time.
std::size_t count_at_most(std::span<const std::size_t> sorted, std::size_t value) {
  const std::size_t* base = sorted.data();
  std::size_t n = sorted.size();
  while (n > 1) {
    const std::size_t half = n / 2;
    base += base[half] <= value ? half : 0;
    n -= half;
  }
  return static_cast<std::size_t>(base - sorted.data()) + (*base <= value ? 1 : 0);
}

// What replacing a range moves the text after it by; unsigned wrap-around adds a negative shift
// exactly.
std::size_t shift_of(const CharRange& range, std::size_t inserted_len) {
  return inserted_len - (range.end - range.start);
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

std::size_t RowStarts::block_at_offset(std::size_t offset, std::size_t from) const {
  return from + count_at_most(std::span(block_offsets_).subspan(from), offset) - 1;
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

void RowStarts::replace(std::span<const CharRange> ranges,
                        std::span<const std::size_t> inserted_row_starts,
                        std::size_t inserted_len) {
  // What the ranges worked on so far moved the text by.
  std::size_t chars = 0;
  std::uint32_t rows = 0;  // unsigned wrap-around as well
  // Blocks before this one hold their final offsets and first rows.
  std::size_t settled = 0;
  std::optional<std::size_t> rows_laid_out_from;
  for (std::size_t i = 0; i < ranges.size();) {
    // Ranges that share a block are worked on together.
    const std::size_t first = block_at_offset(ranges[i].start, settled);
    // Mostly a range ends in the block it starts in.
    const auto block_of_end = [&](std::size_t end, std::size_t from) {
      return from + 1 == blocks_.size() || end < block_offsets_[from + 1]
                 ? from
                 : block_at_offset(end, from);
    };
    std::size_t last = block_of_end(ranges[i].end, first);
    std::size_t next = i + 1;
    while (next < ranges.size() &&
           (last + 1 == blocks_.size() || ranges[next].start < block_offsets_[last + 1])) {
      last = block_of_end(ranges[next].end, last);
      ++next;
    }
    for (; settled < first; ++settled) {
      block_offsets_[settled] += chars;
      block_rows_[settled] += rows;
    }
    const std::uint32_t rows_before = rows;
    const std::size_t blocks_before = blocks_.size();
    settled = replace_in_blocks(first, last, ranges.subspan(i, next - i), inserted_row_starts,
                                inserted_len, chars, rows);
    if (!rows_laid_out_from &&
        (rows != rows_before || blocks_.size() != blocks_before || !inserted_row_starts.empty())) {
      rows_laid_out_from = first;
    }
    i = next;
  }
  for (; settled < blocks_.size(); ++settled) {
    block_offsets_[settled] += chars;
    block_rows_[settled] += rows;
  }
  if (rows_laid_out_from) update_row_guide(*rows_laid_out_from);
}

std::size_t RowStarts::replace_in_blocks(std::size_t first, std::size_t last,
                                         std::span<const CharRange> ranges,
                                         std::span<const std::size_t> inserted_row_starts,
                                         std::size_t inserted_len, std::size_t& chars,
                                         std::uint32_t& rows) {
  const std::size_t base = block_offsets_[first];
  std::vector<std::size_t>& block = blocks_[first];
  // Typing: ranges in one block that neither hold nor insert a line break only move the rows
  // after them.
  if (first == last && inserted_row_starts.empty()) {
    boost::container::small_vector<std::size_t, 8> rows_after;  // each range's first row after it
    std::size_t row = 0;
    for (const CharRange& range : ranges) {
      // The first row after the range's start, found among the rows after the last range's.
      if (row < block.size()) {
        row += count_at_most(std::span(block).subspan(row), range.start - base);
      }
      if (row < block.size() && block[row] <= range.end - base) break;
      rows_after.push_back(row);
    }
    if (rows_after.size() == ranges.size()) {
      std::size_t moved = 0;
      for (std::size_t i = 0; i < ranges.size(); ++i) {
        moved += shift_of(ranges[i], inserted_len);
        const std::size_t end = i + 1 < ranges.size() ? rows_after[i + 1] : block.size();
        for (std::size_t k = rows_after[i]; k < end; ++k) block[k] += moved;
      }
      block_offsets_[first] = base + chars;
      block_rows_[first] += rows;
      chars += moved;
      return first + 1;
    }
  }

  // Otherwise the blocks' rows are laid out anew: those the ranges keep, moved, and the ones
  // they insert. Rows starting in (start, end] of a range lose the line break before them.
  std::vector<std::size_t> laid_out;
  std::size_t old_rows = 0;
  std::size_t next = 0;  // the first range whose rows are not laid out yet
  const auto insert_rows_of_next = [&] {
    for (const std::size_t row : inserted_row_starts) {
      laid_out.push_back(ranges[next].start + chars + row);
    }
    chars += shift_of(ranges[next], inserted_len);
    ++next;
  };
  for (std::size_t b = first; b <= last; ++b) {
    old_rows += blocks_[b].size();
    for (const std::size_t relative : blocks_[b]) {
      const std::size_t row = block_offsets_[b] + relative;
      while (next < ranges.size() && row > ranges[next].end) insert_rows_of_next();
      if (next < ranges.size() && row > ranges[next].start) continue;
      laid_out.push_back(row + chars);
    }
  }
  while (next < ranges.size()) insert_rows_of_next();
  block_rows_[first] += rows;
  rows += static_cast<std::uint32_t>(laid_out.size() - old_rows);
  if (first == last && laid_out.size() <= kMaxRowsPerBlock) {
    block_offsets_[first] = laid_out.front();
    block.resize(laid_out.size());
    for (std::size_t i = 0; i < laid_out.size(); ++i) block[i] = laid_out[i] - laid_out.front();
    return first + 1;
  }
  return rebuild_blocks(first, last + 1, laid_out);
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

}  // namespace vorn::editor
