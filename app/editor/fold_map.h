#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/editor/anchor.h"
#include "app/editor/buffer.h"
#include "app/editor/buffer_chars.h"
#include "app/editor/buffer_event.h"
#include "app/editor/display_point.h"
#include "app/editor/text.h"
#include "base/sum_tree/cursor.h"
#include "base/sum_tree/sum_tree.h"

namespace vorn::editor {

struct TransformSummary {
  TextSummary display;  // the text as shown
  TextSummary buffer;   // the buffer text covered

  TransformSummary& operator+=(const TransformSummary& other) {
    display += other.display;
    buffer += other.buffer;
    return *this;
  }
};

// Over transforms, `CharOffset` and `Point` measure the buffer side.
inline const TextSummary& text_summary_of(const TransformSummary& summary) {
  return summary.buffer;
}
inline std::size_t chars_of(const TransformSummary& summary) { return summary.buffer.chars; }

// The display side of transforms, in rows and columns and in characters.
struct DisplayPointDimension {
  DisplayPoint value;
  void add_summary(const TransformSummary& summary) {
    value.point = value.point + summary.display.lines;
  }
  friend auto operator<=>(const DisplayPointDimension&, const DisplayPointDimension&) = default;
};
struct DisplayOffsetDimension {
  DisplayOffset value;
  void add_summary(const TransformSummary& summary) { value.value += summary.display.chars; }
  friend auto operator<=>(const DisplayOffsetDimension&, const DisplayOffsetDimension&) = default;
};

// A stretch of the buffer shown as it is, or (with `display_text`) folded behind one character.
struct Transform {
  TransformSummary transform_summary;
  std::optional<char32_t> display_text;

  const TransformSummary& summary() const { return transform_summary; }
};

using Transforms = base::sum_tree::SumTree<Transform>;

struct Fold {
  Anchor start;  // right bias: text typed at either edge lands outside
  Anchor end;    // left bias
};

struct PointRange {
  Point start;
  Point end;
};

// The fold-space characters from a position, folds shown as their ellipsis. Borrows the fold
// map and the buffer: no change to either while it is in use.
class FoldChars {
 public:
  FoldChars(const Transforms& transforms, const Buffer& buffer, DisplayOffset offset);

  std::optional<StylizedChar> next();

 private:
  struct BufferChars {
    CharsWithStyle chars;
    std::size_t remaining;
  };

  base::sum_tree::Cursor<Transform, DisplayOffsetDimension, TransformSummary> cursor_;
  DisplayOffset display_offset_;
  const Buffer* buffer_;
  std::optional<BufferChars> buffer_chars_;
};

// Hides chosen ranges of a buffer behind one ellipsis each and maps positions between the
// buffer and the folded text. Every operation reads the buffer it is given, which must be the
// one the map was made for.
class FoldMap {
 public:
  explicit FoldMap(const Buffer& buffer);

  // All ranges are checked before any fold is added.
  base::Result<void> fold(const Buffer& buffer, std::vector<PointRange> ranges);
  // Removes every fold touching each range.
  base::Result<void> unfold(const Buffer& buffer, std::vector<PointRange> ranges);
  // Follows buffer edits, sorted by old start.
  base::Result<void> apply_edits(const Buffer& buffer, std::span<const Edit> edits);

  bool is_line_folded(std::uint32_t row) const;
  base::Result<DisplayOffset> to_display_offset(const Buffer& buffer, DisplayPoint point) const;
  DisplayPoint to_display_point(Point point) const;
  base::Result<std::uint32_t> line_len(const Buffer& buffer, std::uint32_t row) const;
  base::Result<FoldChars> chars_with_style_at(const Buffer& buffer, DisplayPoint point) const;
  // What the fold-space characters in [start, end) measure, a fold as its ellipsis.
  TextSummary text_summary(const Buffer& buffer, DisplayOffset start, DisplayOffset end) const;

  const Transforms& transforms() const { return transforms_; }
  const std::vector<Fold>& folds() const { return folds_; }

 private:
  Transforms transforms_;
  std::vector<Fold> folds_;
};

}  // namespace vorn::editor
