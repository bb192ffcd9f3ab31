/*
 * Lays out display rows as lines of glyphs and measures their widths. Both layout and width first
 * take the row's length: a short row goes through layout_columns whole, and a long one depends on
 * ascii_advance. With an even advance, positions are multiplied out and only the needed spans are
 * laid out; without one, the row is measured piece by piece from its start. append_piece then
 * shifts each kept piece from its own coordinates to the row's.
 */
#include "app/editor/view/row_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/editor/utf8.h"
#include "app/editor/view/editor_view.h"
#include "ui/text_layout/layout_cache.h"

namespace vorn::editor {

namespace {

using vuvodo::text_layout::Line;
using vuvodo::text_layout::StyleAndFont;
using vuvodo::text_layout::StyleRun;

constexpr float kUnlimitedWidth = std::numeric_limits<float>::max();
// Rows up to this many columns are laid out whole; longer ones in pieces of this many columns
// (rows of other characters than ASCII) or in spans aligned to `kSpanStep` columns.
constexpr std::uint32_t kPieceColumns = 1024;
// Aligned edges make nearby scroll positions ask the layout cache for the same stretches of text.
constexpr std::uint32_t kSpanStep = 64;

// Columns from `first` up to but not including `end`.
struct Span {
  std::uint32_t first;
  std::uint32_t end;
};

std::uint32_t column_at(float x, float advance, std::uint32_t length) {
  // Written as a negation so that a NaN also gives column 0. Below, the cap is applied before the
  // cast, so a huge x gives `length` rather than overflowing; x 25 with advance 10 gives column 2.
  if (!(x > 0)) return 0;
  return static_cast<std::uint32_t>(std::min<double>(std::floor(x / advance), length));
}

// Spans sorted and joined where they touch.
std::vector<Span> joined(std::vector<Span> spans) {
  // Sorting lets each span be compared with the last result alone. [64, 128), [0, 64) and [256,
  // 320) become [0, 128) and [256, 320); without joining, overlapping spans would put the same
  // glyphs in the line twice.
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.first < b.first; });
  std::vector<Span> result;
  for (const Span& span : spans) {
    if (span.first >= span.end) continue;
    if (!result.empty() && span.first <= result.back().end) {
      result.back().end = std::max(result.back().end, span.end);
    } else {
      result.push_back(span);
    }
  }
  return result;
}

// Appends a piece laid out on its own to a row's line, moved to where it lies in the row.
void append_piece(Line& row, const Line& piece, float x, std::uint32_t first_column) {
  row.font_size = piece.font_size;
  row.line_height_ratio = piece.line_height_ratio;
  row.height = std::max(row.height, piece.height);
  for (const vuvodo::text_layout::Run& run : piece.runs) {
    vuvodo::text_layout::Run& moved = row.runs.emplace_back(run);
    for (vuvodo::text_layout::Glyph& glyph : moved.glyphs) {
      // A glyph with index 3 in a piece that starts at column 128 gets index 131.
      glyph.position.x += x;
      glyph.index += first_column;
    }
    // Holds the end of the last run added, so pieces must be appended from left to right.
    if (!moved.glyphs.empty()) row.char_end = moved.glyphs.back().index + 1;
  }
}

}  // namespace

RowLayouter::RowLayouter(const EditorView& view, const EditorMetrics& metrics,
                         vuvodo::text_layout::LayoutCache& layout_cache,
                         vuvodo::fonts::Cache& fonts, const vuvodo::AppContext& app)
    : view_(view), metrics_(metrics), layout_cache_(layout_cache), fonts_(fonts), app_(app) {}

base::Result<SharedLine> RowLayouter::layout_columns(std::uint32_t row, std::uint32_t first,
                                                     std::uint32_t end) {
  const DisplayMap& map = view_.model(app_).display_map(app_);
  const vuvodo::fonts::FontId font = fonts_.select_font(metrics_.family, {});
  base::Result<DisplayChars> chars = map.chars_with_styles_at(app_, display_point(row, first));
  if (!chars) return tl::unexpected(chars.error());
  std::string text;
  std::vector<StyleRun> runs;
  // Needs `first` <= `end`, as the difference is unsigned. Indices count from `first`, and the
  // loop ends early at a line break or the end of the text.
  for (std::size_t index = 0; index < end - first; ++index) {
    std::optional<StylizedChar> next = chars->next();
    if (!next || next->character == '\n') break;
    append_utf8(text, next->character);
    const StyleAndFont style{font, next->style};
    // Neighbouring characters of one style share a run: the same layout, fewer runs.
    if (!runs.empty() && runs.back().end == index && runs.back().style == style) {
      runs.back().end = index + 1;
    } else {
      runs.push_back({index, index + 1, style});
    }
  }
  return layout_cache_.layout_line(text, runs, metrics_.font_size, metrics_.line_height_ratio,
                                   kUnlimitedWidth, vuvodo::text_layout::ClipDirection::End);
}

base::Result<std::optional<float>> RowLayouter::ascii_advance(std::uint32_t row) {
  base::Result<bool> ascii = view_.model(app_).display_map(app_).is_ascii_row(app_, row);
  if (!ascii) return tl::unexpected(ascii.error());
  if (!*ascii) return std::nullopt;
  // The outer optional says whether the font has been measured, the inner one whether its advance
  // is even, so an uneven font is not measured again for each row.
  if (!advance_) {
    // Every printable ASCII character laid out once: a font that spaces them all alike lets a
    // column's x be counted rather than laid out.
    std::string probe;
    for (char c = ' '; c <= '~'; ++c) probe += c;
    const StyleRun run{0, probe.size(), StyleAndFont{fonts_.select_font(metrics_.family, {}), {}}};
    const SharedLine line = layout_cache_.layout_line(probe, std::span(&run, 1), metrics_.font_size,
                                                      metrics_.line_height_ratio, kUnlimitedWidth,
                                                      vuvodo::text_layout::ClipDirection::End);
    std::vector<const vuvodo::text_layout::Glyph*> glyphs;
    for (const auto& glyph_run : line->runs) {
      for (const auto& glyph : glyph_run.glyphs) glyphs.push_back(&glyph);
    }
    const float advance = line->width / static_cast<float>(probe.size());
    // A ligature or a missing glyph makes the counts differ, and then columns cannot be counted.
    bool even = glyphs.size() == probe.size();
    for (std::size_t i = 0; even && i < glyphs.size(); ++i) {
      // Each glyph's own advance is the distance to the next glyph, or to the line's width for the
      // last one, and must match the average within a small rounding error.
      const float next = i + 1 < glyphs.size() ? glyphs[i + 1]->position.x : line->width;
      even = glyphs[i]->index == i && std::abs(next - glyphs[i]->position.x - advance) < 1e-3f;
    }
    advance_ = even ? std::optional(advance) : std::nullopt;
  }
  return *advance_;
}

base::Result<float> RowLayouter::width(std::uint32_t row) {
  const DisplayMap& map = view_.model(app_).display_map(app_);
  base::Result<std::uint32_t> length = map.line_len(app_, row);
  if (!length) return tl::unexpected(length.error());
  if (*length <= kPieceColumns) {
    return layout_columns(row, 0, *length).map([](const SharedLine& line) { return line->width; });
  }
  base::Result<std::optional<float>> advance = ascii_advance(row);
  if (!advance) return tl::unexpected(advance.error());
  if (*advance) return static_cast<float>(*length) * **advance;
  float x = 0;
  // A row of 2500 columns is measured as pieces of 1024, 1024 and 452.
  for (std::uint32_t first = 0; first < *length; first += kPieceColumns) {
    base::Result<SharedLine> piece =
        layout_columns(row, first, std::min(first + kPieceColumns, *length));
    if (!piece) return tl::unexpected(piece.error());
    x += (*piece)->width;
  }
  return x;
}

base::Result<SharedLine> RowLayouter::layout(std::uint32_t row, XRange shown,
                                             std::span<const std::uint32_t> columns, float reach) {
  const DisplayMap& map = view_.model(app_).display_map(app_);
  base::Result<std::uint32_t> length = map.line_len(app_, row);
  if (!length) return tl::unexpected(length.error());
  if (*length <= kPieceColumns) return layout_columns(row, 0, *length);
  base::Result<std::optional<float>> advance = ascii_advance(row);
  if (!advance) return tl::unexpected(advance.error());

  Line line;
  if (*advance) {
    // Every column is one advance wide: the spans are found by counting.
    const float cell = **advance;
    const auto step_down = [](std::uint32_t column) { return column / kSpanStep * kSpanStep; };
    const auto step_up = [&](std::uint32_t column) {
      return std::min(*length, (column + kSpanStep - 1) / kSpanStep * kSpanStep);
    };
    // Rounded up, so that the columns cover at least the distance `reach`.
    const auto reach_columns = static_cast<std::uint32_t>(std::ceil(reach / cell));
    // With a cell of 10 and 1000 to 1500 shown, columns 100 and 150 give the span [64, 192). The
    // added 1 includes the column that the right edge falls in.
    std::vector<Span> spans{{step_down(column_at(shown.left, cell, *length)),
                             step_up(column_at(shown.right, cell, *length) + 1)}};
    // Column 300 with a reach of 5 columns gives [256, 320). The test before subtracting keeps the
    // unsigned difference from wrapping near the row's start, and a column far past the row's end
    // gives an empty span that `joined` drops.
    for (std::uint32_t column : columns) {
      spans.push_back({step_down(column > reach_columns ? column - reach_columns : 0),
                       step_up(std::min(column, *length) + reach_columns + 1)});
    }
    for (const Span& span : joined(std::move(spans))) {
      base::Result<SharedLine> piece = layout_columns(row, span.first, span.end);
      if (!piece) return tl::unexpected(piece.error());
      append_piece(line, **piece, static_cast<float>(span.first) * cell, span.first);
    }
    // The width covers the columns left out too, so it does not depend on what is shown.
    line.width = static_cast<float>(*length) * cell;
  } else {
    // Widths differ from character to character: pieces are measured from the row's start,
    // and those shown or holding a column (or next to one that does) are kept.
    float x = 0;
    // Every piece is laid out even when it is not kept, because the x of a later piece is the sum
    // of the widths before it.
    for (std::uint32_t first = 0, piece_index = 0; first < *length;
         first += kPieceColumns, ++piece_index) {
      const std::uint32_t end = std::min(first + kPieceColumns, *length);
      base::Result<SharedLine> piece = layout_columns(row, first, end);
      if (!piece) return tl::unexpected(piece.error());
      const float piece_width = (*piece)->width;
      const bool is_shown = x < shown.right && x + piece_width > shown.left;
      const bool near_column = std::any_of(columns.begin(), columns.end(), [&](std::uint32_t c) {
        // A column at the row's end belongs to the last piece: in a row of 2048, column 2048 is
        // taken as 2047, in piece 1.
        const std::uint32_t holder = std::min(c, *length - 1) / kPieceColumns;
        // Keeps the holder and one piece on each side, whatever `reach` is. Adding 1 on either
        // side, rather than subtracting, avoids wrapping below piece 0.
        return holder + 1 >= piece_index && holder <= piece_index + 1;
      });
      if (is_shown || near_column) append_piece(line, **piece, x, first);
      x += piece_width;
    }
    line.width = x;
  }
  return std::make_shared<const Line>(std::move(line));
}

}  // namespace vorn::editor
