/*
 * Paints a window of grid rows in one pass over the cells. Each cell gets a kind from the search
 * matches and links, then its colours, then its glyphs. Neighbouring cells of one background
 * colour are gathered into a run, which is drawn when it ends, while lines under or through text
 * wait until the last background is done. The match tracker and the runs depend on cells arriving
 * in reading order. Row numbers are absolute, so paint.origin is where row 0 would be, not the
 * first row drawn.
 */
#include "app/terminal/elements/grid_renderer.h"

#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "app/terminal/elements/cell_colors.h"
#include "app/terminal/elements/composed_character.h"
#include "app/terminal/elements/text_baseline.h"
#include "app/terminal/model/grid/cell.h"
#include "base/contrast.h"

namespace vorn::terminal::grid_renderer {
namespace {

using vuvodo::RectF;
using vuvodo::Vector2F;
namespace fonts = vuvodo::fonts;

constexpr float kDecorationFactor = 0.15f;
constexpr float kRowEpsilon = std::numeric_limits<float>::epsilon();
constexpr Rgba kBlack{0, 0, 0, 0xFF};

enum class CellKind { Normal, Match, FocusedMatch, Link };

bool contains(const PointRange& range, Point p) { return range.start <= p && p <= range.end; }

// Follows the matches cell by cell; the kept matches are ordered bottom to top, so the next one
// to meet is always the last.
class MatchTracker {
 public:
  MatchTracker(const GridMatches& matches, AbsoluteRow start_row, AbsoluteRow end_row) {
    for (const PointRange& match : matches.matches) {
      // A match that begins above the window still shows its visible part.
      if (match.end.row >= start_row && match.start.row <= end_row) kept_.push_back(match);
    }
    // An index past the end of the list counts as no focused match.
    if (matches.focused_match && *matches.focused_match < matches.matches.size()) {
      focused_ = matches.matches[*matches.focused_match];
    }
  }

  // Must be called in reading order: a match is dropped only when its end cell is visited, and the
  // next one is looked at only after that.
  CellKind visit(Point p) {
    if (kept_.empty()) return CellKind::Normal;
    const PointRange& current = kept_.back();
    // Testing the whole range, not just its start cell, picks up a match that began above the
    // window.
    if (!inside_) inside_ = contains(current, p);
    CellKind kind = CellKind::Normal;
    if (inside_) {
      kind =
          focused_ && focused_->start == current.start ? CellKind::FocusedMatch : CellKind::Match;
    }
    if (p == current.end) {
      if (focused_ && focused_->start == current.start) focused_.reset();
      kept_.pop_back();
      inside_ = false;
    }
    return kind;
  }

 private:
  std::vector<PointRange> kept_;
  std::optional<PointRange> focused_;
  bool inside_ = false;
};

// Cells of one colour in reading order, drawn as at most three rectangles.
class BackgroundRun {
 public:
  BackgroundRun(const GridPaint& paint, size_t columns, vuvodo::Scene& scene)
      : paint_(paint), columns_(columns), scene_(scene) {}

  // Extends the open run, or closes it and starts another; a fully transparent colour starts none,
  // so nothing is drawn there.
  void add(Point p, Rgba color) {
    if (open_ && color == color_) {
      end_ = p;
      return;
    }
    // Must come before color_ changes, since the old run is drawn with it.
    close();
    if (color.a == 0) return;
    open_ = true;
    start_ = end_ = p;
    color_ = color;
  }

  void close() {
    if (!open_) return;
    open_ = false;
    const auto r0 = static_cast<float>(start_.row.value);
    const auto r1 = static_cast<float>(end_.row.value);
    const size_t c0 = start_.col.value;
    const size_t c1 = end_.col.value;
    // Rows are whole numbers, so a difference under epsilon means the same row.
    if (std::fabs(r1 - r0) < kRowEpsilon) {
      fill(c0, r0, c1 - c0 + 1, 1);
      return;
    }
    // With 80 columns, a run from row 2 column 70 to row 5 column 9 gives 10 cells on row 2, all
    // of rows 3 and 4, and 10 cells on row 5.
    fill(c0, r0, columns_ - c0, 1);
    fill(0, r0 + 1, columns_, r1 - r0 - 1);
    fill(0, r1, c1 + 1, 1);
  }

 private:
  void fill(size_t col, float row, size_t cells, float rows) {
    const Vector2F cell = paint_.cell_size;
    const Vector2F origin{paint_.origin.x + paint_.padding_x + static_cast<float>(col) * cell.x,
                          paint_.origin.y + row * cell.y};
    scene_
        .draw_rect_without_recording(RectF::from_origin_and_size(
            origin, {static_cast<float>(cells) * cell.x, rows * cell.y}))
        .background = vuvodo::Fill::solid(color_);
  }

  // Held by reference, so the paint and the scene must outlive the run.
  const GridPaint& paint_;
  size_t columns_;
  vuvodo::Scene& scene_;
  bool open_ = false;
  Point start_;
  Point end_;
  Rgba color_;
};

// A cell's text and background colours. Runs of cells share their colours, so the last
// answer is kept and reused while the cell's colours, flags and kind stay the same.
class CellColors {
 public:
  explicit CellColors(const GridPaint& paint) : paint_(paint) {}

  std::pair<Rgba, Rgba> of(const Cell& cell, CellKind kind) {
    if (known_ && kind == kind_ && cell.fg == fg_ && cell.bg == bg_ && cell.flags == flags_) {
      return answer_;
    }
    known_ = true;
    kind_ = kind;
    fg_ = cell.fg;
    bg_ = cell.bg;
    flags_ = cell.flags;
    answer_ = resolve(cell, kind);
    return answer_;
  }

 private:
  std::pair<Rgba, Rgba> resolve(const Cell& cell, CellKind kind) const {
    const bool inverse = cell.has(cell_flags::kReverse);
    Rgba text;
    Rgba background;
    if (kind == CellKind::Match || kind == CellKind::FocusedMatch) {
      // The match colours replace the cell's own; reverse swaps them, so a reversed cell in a
      // match shows highlight-coloured text on black.
      const Rgba highlight = kind == CellKind::Match ? MATCH_COLOR : FOCUSED_MATCH_COLOR;
      text = inverse ? highlight : kBlack;
      background = inverse ? kBlack : highlight;
    } else {
      text = kind == CellKind::Link
                 ? URL_COLOR
                 : compute_fg_rgb(paint_.colors, paint_.overrides, cell.fg, cell.flags);
      background = resolve_color(paint_.colors, paint_.overrides, cell.bg);
      if (inverse) {
        // After the swap the background is the text colour, which must be painted even when the
        // cell had the default background, so it is made opaque.
        std::swap(text, background);
        background.a = 0xFF;
      } else {
        // Only the named default background is transparent; an explicit colour with the same RGB
        // value is still painted.
        background.a = cell.bg == Color(NamedColor::Background) ? 0 : 0xFF;
      }
    }
    // Contrast is corrected only for fully opaque text; otherwise text_alpha replaces any alpha
    // the colour brought with it.
    if (paint_.enforce_minimum_contrast && paint_.text_alpha == 0xFF) {
      text.a = 0xFF;
      text = base::on_background(text, background);
    } else {
      text.a = paint_.text_alpha;
    }
    return {text, background};
  }

  const GridPaint& paint_;
  // Keeps the first cell from matching the default field values below and getting an answer that
  // was not worked out yet.
  bool known_ = false;
  CellKind kind_ = CellKind::Normal;
  Color fg_;
  Color bg_;
  uint16_t flags_ = 0;
  std::pair<Rgba, Rgba> answer_;
};

// Bold and italic each pick the face, whatever else the cell carries.
int style_key(uint16_t flags) {
  // Gives 0 to 3, which also indexes style_fonts in render_grid: bold is 1, italic 2, both 3.
  return ((flags & cell_flags::kBold) ? 1 : 0) | ((flags & cell_flags::kItalic) ? 2 : 0);
}

fonts::Properties style_properties(int key) {
  return {key & 2 ? fonts::Style::Italic : fonts::Style::Normal,
          key & 1 ? fonts::Weight::Bold : fonts::Weight::Normal};
}

// Underlines and strikeouts, drawn once every background is: a cell's background is drawn
// when its run of one colour ends, after the cells' own lines, and would cover them.
class Decorations {
 public:
  void add(Vector2F origin, Vector2F size, Rgba color) {
    bars_.push_back({RectF::from_origin_and_size(origin, size), color});
  }
  void draw(vuvodo::Scene& scene) const {
    for (const auto& [rect, color] : bars_) {
      scene.draw_rect(rect).background = vuvodo::Fill::solid(color);
    }
  }

 private:
  std::vector<std::pair<RectF, Rgba>> bars_;
};

// A wave of `thickness` along the bottom of a cell `width` wide whose top left is `top_left`,
// one period per column so that the waves of neighbouring cells join. Drawn as thin slices,
// each tall enough to reach its neighbours, so steep parts leave no gap.
void draw_wave(Decorations& decorations, Vector2F top_left, float width, Vector2F cell_size,
               float thickness, Rgba color) {
  // For thickness 1.2 and a cell 16 high, the amplitude is 1.5 and the middle lies 13.3 below the
  // cell's top, so the wave reaches down to 13.3 + 1.5 + 1.2 = 16, the cell's bottom edge.
  const float amplitude = std::max(1.5f, 1.25f * thickness);
  const float middle = top_left.y + cell_size.y - thickness - amplitude;
  // The period is one column whatever the width, so a wide character gets two waves.
  const float period = cell_size.x;
  constexpr float kTwoPi = 6.2831853f;
  const auto y_at = [&](float dx) { return middle - amplitude * std::sin(kTwoPi * dx / period); };
  // About one slice per unit of width, and at least 4: width 8 gives 8 slices of 1, width 3 gives
  // 4 of 0.75.
  const int slices = std::max(4, static_cast<int>(std::ceil(width)));
  const float step = width / static_cast<float>(slices);
  for (int i = 0; i < slices; ++i) {
    const float a = y_at(step * static_cast<float>(i));
    const float b = y_at(step * static_cast<float>(i + 1));
    const float top = std::min(a, b);
    decorations.add({top_left.x + step * static_cast<float>(i), top},
                    {step, std::max(a, b) - top + thickness}, color);
  }
}

}  // namespace

// Width 8.4 rounds to 8 and gives 1.2; widths that round below 1 count as 1 and give 0.15, so the
// line keeps some thickness.
float decoration_thickness(float width) {
  return std::max(std::round(width), 1.0f) * kDecorationFactor;
}

void render_grid(const Grid& grid, const GridPaint& paint, GlyphCache& glyphs,
                 vuvodo::PaintContext& cx) {
  const size_t columns = grid.columns();
  // The end row is exclusive and cut to the lines the grid has, so absolute_row is not asked for a
  // row past the last.
  const AbsoluteRow end_row = std::min(paint.end_row, AbsoluteRow(grid.total_lines()));
  if (paint.start_row >= end_row || columns == 0) return;
  fonts::Cache& font_cache = cx.font_cache();
  vuvodo::Scene& scene = cx.scene();

  const fonts::FontId base_font = font_cache.select_font(paint.font_family, paint.font);
  const float baseline = text_baseline(font_cache, base_font, paint.font_size, paint.cell_size.y,
                                       paint.line_height_ratio);
  // Indexed by style_key. Entry 0 is the paint's own font; the others are looked up the first time
  // a cell needs them.
  std::optional<fonts::FontId> style_fonts[4] = {base_font, std::nullopt, std::nullopt,
                                                 std::nullopt};

  MatchTracker matches(paint.matches, paint.start_row, end_row);
  BackgroundRun run(paint, columns, scene);
  CellColors colors(paint);
  Decorations decorations;
  bool anchor_seen = false;
  const float cell_w = paint.cell_size.x;
  const float cell_h = paint.cell_size.y;
  // Each column's left edge, worked out once for every row.
  std::vector<float> column_left(columns);
  for (size_t c = 0; c < columns; ++c) {
    column_left[c] = paint.origin.x + paint.padding_x + static_cast<float>(c) * cell_w;
  }

  for (AbsoluteRow r = paint.start_row; r < end_row; ++r) {
    const Row& row = grid.absolute_row(r);
    // Keeps c within both the row's cells and column_left, which has one entry per grid column.
    const size_t row_columns = std::min(columns, row.size());
    const float row_top = paint.origin.y + static_cast<float>(r.value) * cell_h;
    for (size_t c = 0; c < row_columns; ++c) {
      const Point p{r, Column(c)};
      // Comes before the skips below, so a match that ends on a spacer or an empty cell is still
      // closed.
      CellKind kind = matches.visit(p);
      const Cell& cell = row[c];
      if (cell.has(cell_flags::kWideSpacer)) continue;
      // Ends the run so that its colour is not carried across the gap.
      if (row.is_empty(c)) {
        run.close();
        continue;
      }
      bool is_anchor = false;
      if (paint.links.highlighted_link && contains(*paint.links.highlighted_link, p)) {
        kind = CellKind::Link;
      }
      // A link wins over a match, and the first cell of the tooltip link to get here becomes the
      // anchor.
      if (paint.links.tooltip_link && contains(*paint.links.tooltip_link, p)) {
        kind = CellKind::Link;
        is_anchor = !anchor_seen;
        anchor_seen = true;
      }

      const auto [text, background] = colors.of(cell, kind);
      run.add(p, background);

      // Hidden text keeps its place and background but shows nothing.
      if (cell.has(cell_flags::kHidden)) continue;
      const int key = style_key(cell.flags);
      if (!style_fonts[key]) {
        style_fonts[key] = font_cache.select_font(paint.font_family, style_properties(key));
      }
      // Marks over the character: its precomposed form where Unicode has one and a font draws
      // it, else each mark's own glyph centred over the cell.
      std::span<const char32_t> marks = row.zero_width(c);
      char32_t shown = cell.c;
      if (!marks.empty()) {
        const std::optional<char32_t> composed = composed_character(cell.c, marks);
        // For e and U+0301 this draws é alone; if no font has é, shown stays e and marks keeps the
        // accent for the loop below.
        if (composed && glyphs.glyph(font_cache, *style_fonts[key], *composed)) {
          shown = *composed;
          marks = {};
        }
      }
      const auto& glyph = glyphs.glyph(font_cache, *style_fonts[key], shown);
      if (!glyph) continue;
      // A wide character covers its own column and the spacer after it, which the loop skips.
      const float w = cell.has(cell_flags::kWide) ? 2 * cell_w : cell_w;
      const Vector2F top_left{column_left[c], row_top};
      const Vector2F glyph_position{top_left.x, top_left.y + baseline};
      scene.draw_glyph(glyph_position, glyph->glyph_id, glyph->font_id, text, paint.font_size);
      for (char32_t mark : marks) {
        const auto& mark_glyph = glyphs.glyph(font_cache, *style_fonts[key], mark);
        if (!mark_glyph) continue;
        auto bounds = font_cache.glyph_typographic_bounds(mark_glyph->font_id, mark_glyph->glyph_id,
                                                          paint.font_size);
        // Centres the mark's bounds, not its origin: in a cell 8 wide, a mark 4 wide whose bounds
        // start at -1 is drawn at 2 + 1 = 3, so it covers 2 to 6. Without bounds it starts at the
        // cell's left edge.
        const float x =
            bounds ? top_left.x + (w - bounds->size().x) / 2 - bounds->min.x : top_left.x;
        scene.draw_glyph({x, glyph_position.y}, mark_glyph->glyph_id, mark_glyph->font_id, text,
                         paint.font_size);
      }
      if (is_anchor) {
        cx.stack_context().cache_position(kFirstCellInLinkPosition,
                                          RectF::from_origin_and_size(glyph_position, {w, cell_h}));
      }

      const bool underline = cell.has(cell_flags::kUnderline);
      const bool double_underline = cell.has(cell_flags::kDoubleUnderline);
      const bool curly_underline = cell.has(cell_flags::kCurlyUnderline);
      const bool strike = cell.has(cell_flags::kStrike);
      if (!underline && !double_underline && !curly_underline && !strike &&
          kind != CellKind::Link) {
        continue;
      }
      const float t = decoration_thickness(w);
      if (underline) decorations.add({top_left.x, top_left.y + cell_h - t}, {w, t}, text);
      if (curly_underline) draw_wave(decorations, top_left, w, paint.cell_size, t, text);
      if (double_underline) {
        decorations.add({top_left.x, top_left.y + cell_h - 4 * t}, {w, 4 * t}, text);
      }
      if (strike) {
        decorations.add({top_left.x, top_left.y + 0.5f * cell_h - t}, {w, t}, text);
      }
      // Added only when the cell has no underline of its own. URL_COLOR keeps the line in the
      // link's colour even where reverse or the contrast correction has changed text.
      if (kind == CellKind::Link && !underline && !double_underline && !curly_underline) {
        decorations.add({top_left.x, top_left.y + cell_h - t}, {w, t}, URL_COLOR);
      }
    }
  }
  // The last run may still be open here, and its background must be drawn before the decorations.
  run.close();
  decorations.draw(scene);
}

}  // namespace vorn::terminal::grid_renderer
