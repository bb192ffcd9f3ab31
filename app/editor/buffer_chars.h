#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/editor/buffer.h"
#include "app/editor/text.h"
#include "base/sum_tree/cursor.h"
#include "ui/text_layout/text_style.h"

namespace vorn::editor {

struct StylizedChar {
  char32_t character = 0;
  vuvodo::TextStyle style;
};

// Walks the visible characters from a position, forward or (after `rev`) backward. Borrows
// the buffer's fragments: no edit may happen while it is in use.
class CharsWithStyle {
 public:
  CharsWithStyle(const Fragments& fragments, std::size_t offset);

  std::optional<StylizedChar> next();
  // Turns around at the current position.
  CharsWithStyle& rev();

 private:
  void take_fragment(const Fragment& fragment);

  base::sum_tree::Cursor<Fragment, CharOffset, base::sum_tree::Empty> cursor_;
  std::string_view text_;   // the part of the current fragment not yet returned
  std::size_t offset_ = 0;  // characters of the fragment's window before the position
  vuvodo::TextStyle style_;
  bool reversed_ = false;
};

// A stretch of visible text in one style.
struct TextRun {
  std::string text;
  std::size_t byte_start = 0;
  std::size_t byte_end = 0;
  vuvodo::TextStyle style;
};

// Walks the visible text as runs of equal style; deleted text never breaks a run.
class TextStyleRuns {
 public:
  explicit TextStyleRuns(const Fragments& fragments);

  std::optional<TextRun> next();

 private:
  base::sum_tree::Cursor<Fragment, ByteOffset, base::sum_tree::Empty> cursor_;
};

enum class WordDirection { ForwardToStarts, ForwardToEnds, BackwardToStarts };

// Walks word boundaries from a position, yielding their points; ends quietly on any error.
class WordBoundaries {
 public:
  WordBoundaries(const Buffer& buffer, std::size_t offset, WordDirection direction, bool in_word);

  std::optional<Point> next();

 private:
  const Buffer* buffer_;
  std::size_t offset_;
  CharsWithStyle chars_;
  // A character looked at but not consumed; an empty inner value marks the end.
  std::optional<std::optional<char32_t>> peeked_;
  bool in_word_;
  WordDirection direction_;
  bool finished_ = false;
};

}  // namespace vorn::editor
