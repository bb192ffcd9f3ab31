#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/editor/buffer_event.h"
#include "app/editor/text.h"

namespace vorn::editor {

// The character offsets, from the start of a piece of UTF-8 text, just after each of its line
// breaks.
std::vector<std::size_t> row_starts_of(std::string_view text);

// The character offset where each row of a text starts, kept in blocks of rows. A conversion
// between offsets and points reads two small sorted arrays instead of walking a tree whose
// nodes lie far apart; an edit shifts the rest of one block and the offsets of the blocks after
// it.
class RowStarts {
 public:
  explicit RowStarts(std::string_view text = {});

  std::uint32_t row_count() const;

  // The point of a character offset, at most the text's length.
  Point point_for_offset(std::size_t offset) const;
  // The offset of a row's start plus the column: past the row's end it runs on into the next
  // rows. The row must exist.
  std::size_t offset_for_point(Point point) const;

  // The characters of each range (offsets into the text before the call, sorted, not
  // overlapping) are replaced by `inserted_len` characters whose rows start at
  // `inserted_row_starts` (relative to the range's start, as `row_starts_of` gives them). One
  // walk over the blocks, however many ranges: a multi-cursor edit shifts each block once.
  void replace(std::span<const CharRange> ranges, std::span<const std::size_t> inserted_row_starts,
               std::size_t inserted_len);

 private:
  // Rows a block holds at most; a block that grows past it is split.
  static constexpr std::size_t kMaxRowsPerBlock = 256;
  // Every this many rows, the block holding that row is noted.
  static constexpr std::uint32_t kRowsPerGuide = 64;

  // The block holding an offset: the last one starting at or before it, from block `from` on.
  std::size_t block_at_offset(std::size_t offset, std::size_t from = 0) const;
  // Replaces the ranges that lie in blocks [first, last], which no other range touches; the
  // blocks before hold their final offsets. `chars` and `rows` are what the ranges before
  // moved the text by, and move on past these. Returns the index past the blocks laid out.
  std::size_t replace_in_blocks(std::size_t first, std::size_t last,
                                std::span<const CharRange> ranges,
                                std::span<const std::size_t> inserted_row_starts,
                                std::size_t inserted_len, std::size_t& chars, std::uint32_t& rows);
  // Puts `rows` (absolute offsets, sorted, the first one the start of block `first`) in place of
  // the blocks in [first, end), in as few blocks as hold them. Returns the index past them.
  std::size_t rebuild_blocks(std::size_t first, std::size_t end, std::span<const std::size_t> rows);
  // Notes again the blocks of the guide rows from block `first` on.
  void update_row_guide(std::size_t first);

  // Per block: its first row's offset and index, and its rows' offsets relative to the first.
  // The first row of the text starts the first block, so no block is ever empty.
  std::vector<std::size_t> block_offsets_;
  std::vector<std::uint32_t> block_rows_;
  std::vector<std::vector<std::size_t>> blocks_;
  // The block holding each row k * kRowsPerGuide: a point's block is found from there in a step
  // or two instead of by a search over all blocks. Rows change only at line breaks, so typing
  // leaves it as it is.
  std::vector<std::uint32_t> row_guide_;
};

}  // namespace vorn::editor
