#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/editor/reference_count.h"
#include "base/sum_tree/dimension.h"
#include "base/sum_tree/sum_tree.h"
#include "ui/text_layout/text_style.h"

namespace vorn::editor {

// A row and a column counted in characters, in buffer text.
struct Point {
  std::uint32_t row = 0;
  std::uint32_t column = 0;

  friend auto operator<=>(const Point&, const Point&) = default;

  // Appends an extent: a second row of `b` replaces the column.
  friend Point operator+(Point a, Point b) {
    return b.row == 0 ? Point{a.row, a.column + b.column} : Point{a.row + b.row, b.column};
  }
  // The extent from `b` to `a`, for b <= a.
  friend Point operator-(Point a, Point b) {
    return a.row == b.row ? Point{0, a.column - b.column} : Point{a.row - b.row, a.column};
  }

  template <typename S>
  void add_summary(const S& summary) {
    *this = *this + text_summary_of(summary).lines;
  }
};

// What a stretch of text measures: its characters, bytes and extent, the length of its first
// row and the end of its longest row (relative to its start), and its tabs and control
// characters (below U+0020 but for the line break, and U+007F), which are shown other than as
// one character each.
struct TextSummary {
  std::size_t chars = 0;
  std::size_t bytes = 0;
  Point lines;
  std::uint32_t first_line_len = 0;
  Point rightmost_point;
  std::uint32_t tabs = 0;
  std::uint32_t controls = 0;

  // Appends the summary of the text that follows. Inline: nodes sum their entries with it.
  TextSummary& operator+=(const TextSummary& other) {
    if (lines.column + other.first_line_len > rightmost_point.column) {
      rightmost_point = {lines.row, lines.column + other.first_line_len};
    }
    if (other.rightmost_point.column > rightmost_point.column) {
      rightmost_point = lines + other.rightmost_point;
    }
    if (lines.row == 0) first_line_len += other.first_line_len;
    chars += other.chars;
    bytes += other.bytes;
    lines = lines + other.lines;
    tabs += other.tabs;
    controls += other.controls;
    return *this;
  }
  friend bool operator==(const TextSummary&, const TextSummary&) = default;

  template <typename S>
  void add_summary(const S& summary) {
    *this += text_summary_of(summary);
  }
};

inline const TextSummary& text_summary_of(const TextSummary& summary) { return summary; }
inline std::size_t chars_of(const TextSummary& summary) { return summary.chars; }

// A position counted in characters (Unicode scalar values).
struct CharOffset {
  std::size_t value = 0;
  template <typename S>
  void add_summary(const S& summary) {
    value += chars_of(summary);
  }
  friend auto operator<=>(const CharOffset&, const CharOffset&) = default;
};

// A position counted in UTF-8 bytes.
struct ByteOffset {
  std::uint64_t value = 0;
  template <typename S>
  void add_summary(const S& summary) {
    value += text_summary_of(summary).bytes;
  }
  friend auto operator<=>(const ByteOffset&, const ByteOffset&) = default;
};

// One item of a text's run index: a single line break, tabs, control characters, or other
// characters of one UTF-8 width.
struct Run {
  enum class Kind : std::uint8_t { Chars, LineBreak, Tabs, Controls };
  Kind kind = Kind::Chars;
  std::uint8_t char_size = 1;
  std::uint32_t len = 1;

  TextSummary summary() const;
};

// The UTF-8 string texts share.
struct SharedString {
  ReferenceCount references;
  std::string bytes;
};

inline void intrusive_ptr_add_ref(const SharedString* string) { string->references.add(); }
inline void intrusive_ptr_release(const SharedString* string) {
  if (string->references.release()) delete string;
}

// A window onto a shared, immutable UTF-8 string with an index of runs that converts between
// characters, bytes and points in logarithmic time. Copies and slices share the string.
// Offsets and points are relative to the window's start.
class Text {
 public:
  // Invalid UTF-8 in `text` is replaced by U+FFFD.
  static Text from(std::string text);

  std::string_view as_str() const;
  // The string from character `offset` (capped at the length) to the end of the window.
  std::string_view from_offset(std::size_t offset) const;
  std::size_t len() const { return end_ - start_; }
  Text slice(std::size_t lo, std::size_t hi) const;
  Point lines() const { return point_for_offset(len()); }
  // The extent of the window's first `offset` characters.
  Point point_for_offset(std::size_t offset) const;
  std::uint32_t line_len(std::uint32_t row) const;
  Point rightmost_point() const;
  std::size_t offset_for_point(Point point) const;
  std::size_t char_offset_for_byte_offset(std::size_t byte_offset) const;
  TextSummary summary() const;

  // The bytes between the window's start and character `offset` of the window.
  std::size_t byte_offset(std::size_t offset) const {
    return locate(start_ + offset).bytes - locate(start_).bytes;
  }
  // The window's bounds in the whole string's characters.
  std::size_t start() const { return start_; }
  std::size_t end() const { return end_; }

  const std::optional<vuvodo::TextStyle>& style() const { return style_; }
  Text with_style(std::optional<vuvodo::TextStyle> style) const;

  // This window reaching on to the end of `next`, a window onto the same string that starts
  // where this one ends; none for another.
  std::optional<Text> through(const Text& next) const;

  // This window with `more`'s text after it, in this window's style. When this window ends
  // the string and the string has room, the string grows in place, so text added a character
  // at a time is not copied again each time; what any window already shows never changes.
  Text appended(const Text& more) const;

 private:
  struct PrivateTag {};
  explicit Text(PrivateTag) {}

  struct Location {
    std::size_t bytes = 0;
    Point point;
  };

  // Bytes and point of an absolute character offset.
  Location locate(std::size_t offset) const;

  // Only `appended` changes it, and only past the end of every window onto it. A text of one
  // ASCII character shares its string with every other such text, and never changes it.
  boost::intrusive_ptr<SharedString> text_;
  base::sum_tree::SumTree<Run> runs_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::optional<vuvodo::TextStyle> style_;
};

}  // namespace vorn::editor
