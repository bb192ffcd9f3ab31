/*
 * Paints small grids into a recorded scene layer and compares the rectangles and glyphs left there
 * with positions worked out by hand; the cursor and span painters are tested the same way. A grid
 * test fills cells through put or put_text, takes a default GridPaint from paint_of, changes the
 * fields it is about and calls render. Drawing goes to the fixture's one layer, which keeps what
 * earlier calls in the same test drew, so the expectations cover their sum. Googletest builds a
 * new fixture object for each test, so nothing painted carries over to the next.
 */
#include "app/terminal/elements/grid_renderer.h"

#include <gtest/gtest.h>

#include "app/terminal/elements/cell_colors.h"
#include "app/terminal/elements/cursor_renderer.h"
#include "app/terminal/elements/span_highlight.h"
#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/model/grid/cell.h"
#include "app/terminal/model/grid/test_points.h"

namespace vorn::terminal::grid_renderer {
namespace {

using testing::cells;
using namespace cell_flags;
using testing::InstalledFonts;
using vuvodo::RectF;
namespace fonts = vuvodo::fonts;

// Column c starts at x = 8c and row r at y = 16r. These are exact in float, so whole rectangles
// can be compared with ==.
constexpr vuvodo::Vector2F kCell{8, 16};

class GridRendererTest : public ::testing::Test {
 protected:
  // Covers the whole grid with the origin at 0, 0 and no padding. The result refers to the
  // fixture's colors and overrides instead of copying them, so it must not outlive the test
  // object.
  GridPaint paint_of(const Grid& grid) {
    return GridPaint{.start_row = AbsoluteRow(0),
                     .end_row = AbsoluteRow(grid.total_lines()),
                     .colors = colors,
                     .overrides = overrides,
                     .font = {},
                     .font_family = InstalledFonts::get().hack,
                     .font_size = 13,
                     .line_height_ratio = 1.2f,
                     .padding_x = 0,
                     .cell_size = kCell,
                     .origin = {0, 0},
                     .text_alpha = 255,
                     .links = {},
                     .matches = {},
                     .enforce_minimum_contrast = false};
  }
  // Writes the character, flags and background in place and leaves the cell's other fields as the
  // grid made them.
  static void put(Grid& grid, size_t row, size_t col, char32_t c, uint16_t flags = 0,
                  Color bg = NamedColor::Background) {
    Cell& cell = grid.visible_row(VisibleLine(row)).at_mut(col);
    cell.c = c;
    cell.flags = flags;
    cell.bg = bg;
  }
  // Advances one column per code point and does not wrap, so the text must fit between col and the
  // end of the row.
  static void put_text(Grid& grid, size_t row, size_t col, std::u32string_view text) {
    for (char32_t c : text) put(grid, row, col++, c);
  }
  void render(const Grid& grid, const GridPaint& paint) {
    render_grid(grid, paint, glyphs, fixture.cx);
  }
  // The rectangles filled with `color`.
  std::vector<RectF> rects_of(Rgba color) const {
    std::vector<RectF> out;
    // Keeps the order of painting; a rectangle counts only if its fill is solid and equal in
    // colour, alpha included.
    for (const auto& rect : fixture.layer().rects) {
      if (rect.background == vuvodo::Fill::solid(color)) out.push_back(rect.bounds);
    }
    return out;
  }
  // Resolves the id with the family that paint_of uses, so it can be compared with the font_id of
  // a drawn glyph.
  fonts::FontId font(fonts::Properties properties) {
    return InstalledFonts::get().cache->select_font(InstalledFonts::get().hack, properties);
  }

  // rects_of tells runs apart by colour alone, so the colours a test looks up must differ from one
  // another.
  Palette colors{testing::distinct_colors()};
  PaletteOverrides overrides;
  testing::PaintFixture fixture;
  GlyphCache glyphs;
};

TEST_F(GridRendererTest, InverseDefaultSpaceIsABlockInTheForegroundColour) {
  Grid grid(1, 4, 0);
  put(grid, 0, 1, U' ', kReverse);
  render(grid, paint_of(grid));
  Rgba foreground = colors[NamedColor::Foreground];
  // rects_of compares alpha too, so the expected colour is made opaque first.
  foreground.a = 255;
  // Column 1 covers x 8 to 16. The exact list also shows that the untouched cells beside it get no
  // rectangle of this colour.
  EXPECT_EQ(rects_of(foreground), (std::vector<RectF>{{{8, 0}, {16, 16}}}));
}

TEST_F(GridRendererTest, BackgroundRunsCrossRowEndsAndStopAtEmptyCells) {
  Grid grid(3, 4, 0);
  const Color red = NamedColor::Red;
  // Row 0 ends at column 3, so these four cells follow one another in reading order and form one
  // run.
  put(grid, 0, 2, U'x', 0, red);
  put(grid, 0, 3, U'x', 0, red);
  put(grid, 1, 0, U'x', 0, red);
  put(grid, 1, 1, U'x', 0, red);
  // Row 2: an empty cell between two red ones splits them.
  put(grid, 2, 0, U'x', 0, NamedColor::Green);
  put(grid, 2, 2, U'x', 0, NamedColor::Green);
  render(grid, paint_of(grid));
  // The run is painted as the rest of its first row, the full rows between, then its last row up
  // to column 1. No full row lies between here, yet the middle rectangle is still expected, from y
  // 16 to 16.
  EXPECT_EQ(rects_of(colors[NamedColor::Red]),
            (std::vector<RectF>{{{16, 0}, {32, 16}},
                                {{0, 16}, {32, 16}},  // zero rows high
                                {{0, 16}, {16, 32}}}));
  EXPECT_EQ(rects_of(colors[NamedColor::Green]),
            (std::vector<RectF>{{{0, 32}, {8, 48}}, {{16, 32}, {24, 48}}}));
}

TEST_F(GridRendererTest, MatchesAreHighlightedWithBlackTextTheFocusedOneInOrange) {
  Grid grid(3, 8, 0);
  put_text(grid, 0, 0, U"ab cd");
  put_text(grid, 1, 0, U"abc");
  // Bottom first: the row-1 match is focused.
  const std::vector<PointRange> matches{cells(1, 0, 1, 2), cells(0, 0, 0, 4)};
  GridPaint paint = paint_of(grid);
  // The 0 is an index into matches, not a row: the first entry is the one in row 1.
  paint.matches = {matches, 0};
  render(grid, paint);
  // The match's end column is inclusive, so columns 0 to 2 are three cells, 24 pixels.
  EXPECT_EQ(rects_of(FOCUSED_MATCH_COLOR), (std::vector<RectF>{{{0, 16}, {24, 32}}}));
  // The default space inside the match keeps the terminal background.
  EXPECT_EQ(rects_of(MATCH_COLOR), (std::vector<RectF>{{{0, 0}, {16, 16}}, {{24, 0}, {40, 16}}}));
  for (const auto& glyph : fixture.layer().glyphs) EXPECT_EQ(glyph.color, (Rgba{0, 0, 0, 255}));
}

TEST_F(GridRendererTest, AMatchFromAboveThePaintedRowsShowsItsVisiblePart) {
  Grid grid(2, 8, 0);
  put_text(grid, 0, 4, U"abcd");
  put_text(grid, 1, 0, U"ab");
  const std::vector<PointRange> matches{cells(0, 4, 1, 1)};
  GridPaint paint = paint_of(grid);
  // origin stays the corner of row 0, so row 1 still lands at y 16 although it is the first row
  // painted. The match's start, column 4 of row 0, falls outside the window.
  paint.start_row = AbsoluteRow(1);
  paint.matches = {matches, std::nullopt};
  render(grid, paint);
  EXPECT_EQ(rects_of(MATCH_COLOR), (std::vector<RectF>{{{0, 16}, {16, 32}}}));
}

TEST_F(GridRendererTest, AMatchUnderTheHighlightedLinkPaintsAsLink) {
  Grid grid(1, 8, 0);
  put_text(grid, 0, 0, U"abc");
  const std::vector<PointRange> matches{cells(0, 0, 0, 2)};
  GridPaint paint = paint_of(grid);
  paint.matches = {matches, 0};
  // The link covers the same three cells as the focused match, so both claim each cell and the
  // link has to win.
  paint.links.highlighted_link = cells(0, 0, 0, 2);
  render(grid, paint);
  EXPECT_TRUE(rects_of(FOCUSED_MATCH_COLOR).empty());
  ASSERT_EQ(fixture.layer().glyphs.size(), 3u);
  for (const auto& glyph : fixture.layer().glyphs) EXPECT_EQ(glyph.color, URL_COLOR);
  EXPECT_EQ(rects_of(URL_COLOR).size(), 3u);  // the link underline under each cell
}

TEST_F(GridRendererTest, TheTooltipLinkSavesItsFirstCellOnce) {
  Grid grid(1, 8, 0);
  put_text(grid, 0, 0, U"a link");
  GridPaint paint = paint_of(grid);
  paint.links.tooltip_link = cells(0, 2, 0, 5);
  // The position is saved while painting, so render runs between start and end and the lookup
  // comes after both.
  fixture.stack.start();
  render(grid, paint);
  fixture.stack.end();
  auto saved = fixture.stack.get_position(kFirstCellInLinkPosition);
  ASSERT_TRUE(saved);
  // Column 2 starts at 2 x 8 = 16. If the link's later cells, 3 to 5, replaced the saved position,
  // this would be 24 or more.
  EXPECT_EQ(saved->min.x, 16);
  EXPECT_EQ(saved->size(), kCell);
}

TEST_F(GridRendererTest, FacesAndDecorationsFollowTheirOwnBits) {
  Grid grid(1, 8, 0);
  put(grid, 0, 0, U'a', kBold | kUnderline);
  // kWrapline is a flag without a visible mark: b must add no bar to the three counted below.
  put(grid, 0, 1, U'b', kBold | kWrapline);
  put(grid, 0, 2, U'c', kItalic | kDim | kStrike);
  put(grid, 0, 3, U'd', kUnderline);
  render(grid, paint_of(grid));
  const auto& glyphs_drawn = fixture.layer().glyphs;
  ASSERT_EQ(glyphs_drawn.size(), 4u);
  const fonts::FontId bold = font({fonts::Style::Normal, fonts::Weight::Bold});
  // c is also dim, which must not alter its face, so the italic is expected at normal weight.
  const fonts::FontId italic = font({fonts::Style::Italic, fonts::Weight::Normal});
  EXPECT_EQ(glyphs_drawn[0].glyph_key.font_id, bold);
  EXPECT_EQ(glyphs_drawn[1].glyph_key.font_id, bold);
  EXPECT_EQ(glyphs_drawn[2].glyph_key.font_id, italic);
  EXPECT_EQ(glyphs_drawn[3].glyph_key.font_id, font({}));
  // Underlines under a and d, a strikeout through c; t = round(8) x 0.15 = 1.2.
  std::vector<RectF> bars;
  for (const auto& rect : fixture.layer().rects) bars.push_back(rect.bounds);
  ASSERT_EQ(bars.size(), 3u);
  // The underline's lower edge is the cell bottom, so its top is 16 - 1.2 = 14.8.
  EXPECT_FLOAT_EQ(bars[0].min.y, 16 - 1.2f);
  // The strikeout starts one thickness above the middle of the cell, 8 - 1.2 = 6.8. The bars come
  // in column order: a, c, then d.
  EXPECT_FLOAT_EQ(bars[1].min.y, 8 - 1.2f);
  EXPECT_FLOAT_EQ(bars[1].min.x, 16);
  EXPECT_FLOAT_EQ(bars[2].min.x, 24);
}

// Combining marks printed after their base are drawn with it: as the precomposed character
// where there is one, else as the mark's glyph centred over the base's cell.
TEST_F(GridRendererTest, CombiningMarksAreDrawnWithTheirBase) {
  Grid grid(1, 4, 0);
  put_text(grid, 0, 0, U"enqx");
  Row& row = grid.visible_row(VisibleLine(0));
  // Marks are attached to the column of their base and take no column themselves, so x stays in
  // column 3.
  row.push_zero_width(0, U'\u0301');
  row.push_zero_width(1, U'\u0303');
  row.push_zero_width(2, U'\u0301');  // no precomposed q with acute exists
  render(grid, paint_of(grid));

  fonts::Cache& cache = *InstalledFonts::get().cache;
  auto glyph_of = [&](char32_t c) { return cache.glyph_for_char(font({}), c, true)->glyph_id; };
  const auto& drawn = fixture.layer().glyphs;
  // Four bases give five glyphs: e and n merge with their marks, while q is followed at once by
  // its acute as a glyph of its own.
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].glyph_key.glyph_id, glyph_of(U'é'));
  EXPECT_EQ(drawn[1].glyph_key.glyph_id, glyph_of(U'ñ'));
  EXPECT_EQ(drawn[2].glyph_key.glyph_id, glyph_of(U'q'));
  const auto acute = cache.glyph_for_char(font({}), U'\u0301', true);
  ASSERT_TRUE(acute);
  EXPECT_EQ(drawn[3].glyph_key.glyph_id, acute->glyph_id);
  auto bounds = cache.glyph_typographic_bounds(acute->font_id, acute->glyph_id, 13);
  ASSERT_TRUE(bounds.has_value());
  // The glyph's box need not begin at its position, so the centre is position.x plus the box's
  // left edge plus half its width. It should be 2 x 8 + 4 = 20, the middle of q's cell.
  const float mark_centre = drawn[3].position.x + bounds->min.x + bounds->size().x / 2;
  EXPECT_NEAR(mark_centre, 2 * kCell.x + kCell.x / 2, 0.01f);
  EXPECT_EQ(drawn[4].glyph_key.glyph_id, glyph_of(U'x'));
}

TEST_F(GridRendererTest, HiddenCellsDrawNoGlyph) {
  Grid grid(1, 4, 0);
  put(grid, 0, 0, U'p', kHidden);
  // Only the glyph of this underlined cell is checked; the test says nothing about its bar.
  put(grid, 0, 1, U'w', kHidden | kUnderline);
  render(grid, paint_of(grid));
  EXPECT_TRUE(fixture.layer().glyphs.empty());
  // Hiding takes place while painting, so the grid still holds the character.
  EXPECT_EQ(grid.visible_row(VisibleLine(0))[0].c, U'p');
}

TEST_F(GridRendererTest, ContrastIsNotCorrectedBelowFullTextAlpha) {
  Grid grid(1, 4, 0);
  put(grid, 0, 0, U'x');
  GridPaint paint = paint_of(grid);
  paint.enforce_minimum_contrast = true;
  paint.text_alpha = 204;
  render(grid, paint);
  ASSERT_EQ(fixture.layer().glyphs.size(), 1u);
  // With correction switched on but alpha at 204, the glyph must keep the palette's foreground,
  // changed in alpha alone.
  Rgba expected = colors[NamedColor::Foreground];
  expected.a = 204;
  EXPECT_EQ(fixture.layer().glyphs[0].color, expected);
}

TEST_F(GridRendererTest, AnEmptyRowWindowDrawsNothing) {
  Grid grid(2, 4, 0);
  put(grid, 0, 0, U'x', 0, NamedColor::Red);
  GridPaint paint = paint_of(grid);
  // The grid has two lines, so this window is [2, 2), past the last row; the one below is [0, 0).
  // Painting row 0 in either call would leave a rectangle and a glyph in the shared layer.
  paint.start_row = AbsoluteRow(2);
  render(grid, paint);
  paint.start_row = AbsoluteRow(0);
  paint.end_row = AbsoluteRow(0);
  render(grid, paint);
  EXPECT_TRUE(fixture.layer().rects.empty());
  EXPECT_TRUE(fixture.layer().glyphs.empty());
}

TEST(CursorRendererTest, TheUnderlineSitsAtTheCellBottomWhateverTheLineHeight) {
  testing::PaintFixture fixture;
  GridRenderParams params{InstalledFonts::get().hack, {}, {8, 40}, 13, 3.0f, false};
  // Row 2, column 3, origin x 10 and padding 4 put the bar at x 38 to 46. Its bottom is the
  // cell's, 3 x 40 = 120, and its top lies 1.2 above that.
  render_cursor(params, {2, 3, CursorPaintShape::Underline, {10, 0}, 4, {1, 2, 3, 255}, {}},
                fixture.cx);
  ASSERT_EQ(fixture.layer().rects.size(), 1u);
  const float s = 8 * 0.15f;
  EXPECT_EQ(fixture.layer().rects[0].bounds,
            (RectF{{10 + 4 + 24, 2 * 40 + 40 - s}, {10 + 4 + 32, 3 * 40}}));
}

TEST(CursorRendererTest, StrokesAreAtLeastOneRoundedPixelTimesTheFactor) {
  testing::PaintFixture fixture;
  // A width of 0.4 rounds to 0, which would make strokes vanish; one pixel is used instead, so the
  // thickness is 1 x 0.15.
  GridRenderParams params{InstalledFonts::get().hack, {}, {0.4f, 16}, 13, 1.2f, false};
  render_cursor(params, {0, 0, CursorPaintShape::Beam, {0, 0}, 0, {1, 2, 3, 255}, {}}, fixture.cx);
  render_cursor(params, {0, 0, CursorPaintShape::HollowBlock, {0, 0}, 0, {1, 2, 3, 255}, {}},
                fixture.cx);
  render_cursor(params, {0, 0, CursorPaintShape::Hidden, {0, 0}, 0, {1, 2, 3, 255}, {}},
                fixture.cx);
  const auto& rects = fixture.layer().rects;
  // Three calls give two rectangles, since the hidden shape draws none.
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_FLOAT_EQ(rects[0].bounds.size().x, 0.15f);
  // The beam's height is the line height ratio times the font size, 15.6, not the 16 pixels of the
  // cell.
  EXPECT_FLOAT_EQ(rects[0].bounds.size().y, 1.2f * 13);
  EXPECT_FLOAT_EQ(rects[1].border.width, 0.15f);
  EXPECT_TRUE(rects[1].background.is_none());
}

TEST(SpanHighlightTest, SpansCoverOneToThreeRectangles) {
  testing::PaintFixture fixture;
  const Rgba blue{0x76, 0xA7, 0xFA, 0x66};
  // One row with the end left of the start still fills one cell.
  render_background({0, 0}, {5, 1, 2, 1, blue}, kCell, 9, fixture.scene);
  // Three rows, fractional.
  render_background({0, 0}, {2, 0.5f, 3, 2.5f, blue}, kCell, 9, fixture.scene);
  // A fully transparent colour returns before any drawing, so this call adds nothing to the four
  // rectangles below.
  render_background({0, 0}, {0, 0, 9, 0, {0, 0, 0, 0}}, kCell, 9, fixture.scene);
  std::vector<RectF> rects;
  for (const auto& rect : fixture.layer().rects) rects.push_back(rect.bounds);
  // The first rectangle is the one-cell span. The other three start at rows 0.5, 1.5 and 2.5,
  // which gives y 8, 24 and 40; the last ends after column 3, at x 32.
  EXPECT_EQ(
      rects,
      (std::vector<RectF>{
          {{40, 16}, {48, 32}}, {{16, 8}, {80, 24}}, {{0, 24}, {80, 40}}, {{0, 40}, {32, 56}}}));
  // Highlights are drawn unrecorded, so they must leave no entry for hit testing.
  EXPECT_EQ(fixture.layer().hit_test_tree.size(), 0u);
}

}  // namespace
}  // namespace vorn::terminal::grid_renderer
