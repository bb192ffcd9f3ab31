/*
 * Turns a string and its highlighted characters into style runs, lays them out through the layout
 * cache and paints the result. Layout takes one of three paths: text with line breaks is laid out
 * piece by piece, soft-wrapped text as one frame, and other text as a single line that may shrink
 * to fit. The outcome is kept in laid_out_, which paint reads, so layout must run before paint.
 * Positions in runs and highlights count characters, not bytes; only the search for breaks works
 * in bytes.
 */
#include "ui/elements/text.h"

#include <algorithm>
#include <cmath>

#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/text_layout/layout_cache.h"

namespace vuvodo {

namespace {

using text_layout::Line;
using text_layout::StyleAndFont;
using text_layout::StyleRun;
using text_layout::TextFrame;

// Unicode scalar values: every byte that does not continue a sequence starts one.
size_t char_count(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

// Lines this much taller than the room they are given still count as fitting.
constexpr float kHeightTolerance = 0.001f;

// The runs over characters [start, end), counted from `start`.
std::vector<StyleRun> runs_within(const std::vector<StyleRun>& runs, size_t start, size_t end) {
  std::vector<StyleRun> within;
  for (const StyleRun& run : runs) {
    // A run over [2, 8) cut to [5, 10) becomes [0, 3); a run that does not overlap, or is empty,
    // is dropped.
    const size_t from = std::max(run.start, start);
    const size_t to = std::min(run.end, end);
    if (from < to) within.push_back({from - start, to - start, run.style});
  }
  return within;
}

// The style of character `index`.
std::optional<StyleAndFont> style_at(const std::vector<StyleRun>& runs, size_t index) {
  for (const StyleRun& run : runs) {
    if (run.start <= index && index < run.end) return run.style;
  }
  return std::nullopt;
}

// How a text's lines are shaped.
struct LineShape {
  bool soft_wrap;
  float font_size;
  float line_height_ratio;
  text_layout::ClipDirection clip_direction;
};

// A line break starts a new line: each piece is laid out as a text of its own, one under the
// other, within `max`.
std::shared_ptr<const TextFrame> layout_broken_lines(std::string_view text,
                                                     const std::vector<StyleRun>& runs,
                                                     const LineShape& shape,
                                                     text_layout::LayoutCache& cache,
                                                     Vector2F max) {
  auto frame = std::make_shared<TextFrame>();
  float height = 0;
  size_t byte_start = 0;
  size_t char_start = 0;
  // A text of "a", two breaks and "b" gives three pieces, the middle one empty. The last piece is
  // the one with no break after it, so a text that ends in a break gets an empty last line.
  while (true) {
    const size_t end = text.find('\n', byte_start);
    std::string_view piece =
        text.substr(byte_start, end == std::string::npos ? std::string::npos : end - byte_start);
    const size_t chars = char_count(piece);
    std::vector<StyleRun> piece_runs = runs_within(runs, char_start, char_start + chars);
    if (piece.empty()) {
      // An empty line keeps the height of one in the style of its break.
      piece = " ";
      // The break itself is the character at char_start. After a final break no character is left
      // there, so no style is found and the space is laid out without runs.
      if (auto style = style_at(runs, char_start)) piece_runs = {{0, 1, *style}};
    }
    if (shape.soft_wrap) {
      // Each piece is offered the height the earlier ones left: with max.y at 100 and 40 used, 60.
      // An unbounded height stays infinite.
      auto wrapped = cache.layout_text(piece, piece_runs, shape.font_size, shape.line_height_ratio,
                                       max.x, std::isnan(max.y) ? max.y : max.y - height);
      for (const Line& line : wrapped->lines) {
        height += line.height;
        frame->lines.push_back(line);
      }
      frame->width = std::max(frame->width, wrapped->width);
    } else {
      // Nothing compares the height with max.y here, so without wrapping each piece keeps its line
      // however little room there is.
      auto line = cache.layout_line(piece, piece_runs, shape.font_size, shape.line_height_ratio,
                                    max.x, shape.clip_direction);
      height += line->height;
      frame->width = std::max(frame->width, line->width);
      frame->lines.push_back(*line);
    }
    if (end == std::string::npos) break;
    byte_start = end + 1;
    // The break is a character too and is counted by the runs, hence the extra 1.
    char_start += chars + 1;
  }
  return frame;
}

}  // namespace

Text Text::add_text_with_highlights(std::string text, fonts::Properties properties,
                                    base::ColorU color) && {
  // Counted before the append, so the new indices refer to the whole text: adding "cd" to "ab"
  // highlights 2 and 3.
  size_t start = char_count(text_);
  size_t count = char_count(text);
  text_ += text;
  HighlightedRange range{{properties, {color, std::nullopt}}, {}};
  range.highlight_indices.reserve(count);
  for (size_t i = start; i < start + count; ++i) {
    range.highlight_indices.push_back(i);
  }
  highlights_.push_back(std::move(range));
  return std::move(*this);
}

// Builds ascending runs that together cover the text. `cursor` is the first character not yet
// covered and `open` the start of the highlighted run in progress. For six characters with 1, 2
// and 4 highlighted, the runs are plain [0, 1), highlighted [1, 3), plain [3, 4), highlighted [4,
// 5) and plain [5, 6).
std::vector<StyleRun> Text::style_runs(fonts::Cache& font_cache) const {
  StyleAndFont plain{font_cache.select_font(family_id_, properties_), {}};
  size_t count = char_count(text_);
  size_t cursor = 0;
  std::vector<StyleRun> runs;
  for (const HighlightedRange& range : highlights_) {
    if (range.highlight_indices.empty()) {
      continue;
    }
    StyleAndFont highlighted{font_cache.select_font(family_id_, range.highlight.properties),
                             range.highlight.text_style};
    std::optional<size_t> open;
    for (size_t i : range.highlight_indices) {
      // Indices out of order or past the end would break the runs' ascending order.
      if (i < cursor || i >= count) {
        continue;
      }
      if (!open) {
        // This plain run is empty when the highlight starts right at `cursor`, as it does at the
        // start of the text.
        runs.push_back({cursor, i, plain});
        open = i;
      } else if (i != cursor) {
        runs.push_back({*open, cursor, highlighted});
        runs.push_back({cursor, i, plain});
        open = i;
      }
      cursor = i + 1;
    }
    if (open) {
      runs.push_back({*open, cursor, highlighted});
    }
  }
  if (cursor < count) {
    runs.push_back({cursor, count, plain});
  }
  return runs;
}

Vector2F Text::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& /*app*/) {
  std::vector<StyleRun> runs = style_runs(cx.font_cache());
  auto& cache = cx.text_layout_cache();
  Vector2F min = constraint.min;
  Vector2F max = constraint.max;
  auto width_of = [&](float width) {
    // The maximum wins where the two conflict: width 30 with min 50 and max 40 gives 40. NaN needs
    // its own test because std::max would return it unchanged.
    return std::min(std::isnan(width) ? min.x : std::max(width, min.x), max.x);
  };

  // Breaks are checked before soft_wrap_, so this path serves both modes; the minimum font size
  // plays no part in it.
  if (text_.find('\n') != std::string::npos) {
    std::shared_ptr<const TextFrame> frame = layout_broken_lines(
        text_, runs, {soft_wrap_, font_size_, line_height_ratio_, clip_direction_}, cache, max);
    float height = 0;
    for (const Line& line : frame->lines) height += line.height;
    Vector2F size{width_of(frame->width), height};
    laid_out_ = std::move(frame);
    return store_size(size);
  }

  if (soft_wrap_) {
    auto frame = cache.layout_text(text_, runs, font_size_, line_height_ratio_, max.x, max.y);
    float height = 0;
    for (const Line& line : frame->lines) {
      height += line.height;
    }
    Vector2F size{width_of(frame->width), height};
    laid_out_ = std::move(frame);
    return store_size(size);
  }

  // With an unbounded max.y the difference is negative infinity, so no line of finite height is
  // too tall.
  auto too_tall = [&](const Line& line) { return line.height - max.y > kHeightTolerance; };
  auto line_at = [&](float font_size) {
    return cache.layout_line(text_, runs, font_size, line_height_ratio_, max.x, clip_direction_);
  };
  std::shared_ptr<const Line> line = line_at(font_size_);
  if (too_tall(*line)) {
    std::shared_ptr<const Line> fitted;
    if (min_font_size_ && *min_font_size_ < font_size_) {
      // Sizes are tried upwards in steps of 1 and the last that fits is kept, which relies on
      // lines growing with the font size. With a minimum of 10 and room up to 12, size 13 ends the
      // search and 12 is used. If even the minimum is too tall, `fitted` stays null.
      for (float size = *min_font_size_; size < font_size_; size += 1) {
        auto smaller = line_at(size);
        if (too_tall(*smaller)) {
          break;
        }
        fitted = std::move(smaller);
      }
    }
    if (!fitted) {
      // Clearing the result drops any line from an earlier layout, so paint draws nothing while
      // the element still takes up its minimum width.
      laid_out_ = std::monostate{};
      return store_size({std::min(std::max(min.x, 0.0f), max.x), 0});
    }
    line = std::move(fitted);
  }
  Vector2F size{width_of(line->width), line->height};
  laid_out_ = std::move(line);
  return store_size(size);
}

void Text::paint(Vector2F origin, PaintContext& cx, const AppContext& /*app*/) {
  record_origin(origin, cx);
  // Neither branch runs when laid_out_ holds std::monostate; the origin has been recorded all the
  // same.
  if (const auto* line = std::get_if<std::shared_ptr<const Line>>(&laid_out_)) {
    (*line)->paint(origin, color_, cx.scene());
  } else if (const auto* frame = std::get_if<std::shared_ptr<const TextFrame>>(&laid_out_)) {
    const auto& lines = (*frame)->lines;
    for (size_t k = 0; k < lines.size(); ++k) {
      // Multiplying by the index gives even spacing because layout passes one font size and ratio
      // for the whole frame: size 10 at ratio 1.5 puts lines at 0, 15 and 30.
      float offset = static_cast<float>(k) * lines[k].font_size * lines[k].line_height_ratio;
      lines[k].paint(origin + Vector2F{0, offset}, color_, cx.scene());
    }
  }
}

}  // namespace vuvodo
