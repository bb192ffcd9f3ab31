/*
 * Checks the scroll arithmetic with plain numbers, so no editor or layout is needed. Most of it
 * runs as tables of named cases, with the em width, line height and limits fixed in the call.
 * Vertical values are rows and horizontal ones em widths, except where a case passes pixels.
 */
#include "app/editor/view/editor_scrolling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorn::editor::scrolling {
namespace {

struct VerticalCase {
  const char* name;
  float scroll_y;
  std::uint32_t top, bottom;
  float visible_rows;
  std::uint32_t max_row;
  std::optional<float> expected;
};

// In "at the end" the margin would ask for 50 + 3 - 10 = 43, but the limit is 51 - 10 = 41. In
// "near the top" the margin would reach above row 0, so the result is 0.
TEST(EditorScrollingTest, VerticalAutoscrollKeepsAMarginOfUpToThreeRows) {
  const VerticalCase cases[] = {
      // Ten rows: a cursor moved past the bottom keeps three rows below it.
      {"past the bottom", 0, 12, 13, 10, 50, 6},
      {"already visible", 0, 4, 5, 10, 50, 0},
      {"above the top", 20, 15, 16, 10, 50, 12},
      // At the end of the text the last row becomes the last visible row.
      {"at the end", 0, 49, 50, 10, 50, 41},
      // Three rows: the margin is one row.
      {"three rows", 0, 5, 6, 3, 50, 4},
      {"near the top", 5, 1, 2, 10, 50, 0},
      // Cursors farther apart than the visible rows: no scroll.
      {"cursors apart", 0, 0, 30, 10, 50, std::nullopt},
  };
  for (const VerticalCase& c : cases) {
    EXPECT_EQ(autoscroll_vertically(c.scroll_y, c.top, c.bottom, c.visible_rows, c.max_row),
              c.expected)
        << c.name;
  }
}

TEST(EditorScrollingTest, TheScrollPositionNeverStartsBelowTheRowBeforeLast) {
  EXPECT_EQ(clamp_to_text(10, 0), 0);
  EXPECT_EQ(clamp_to_text(10, 1), 0);
  EXPECT_EQ(clamp_to_text(10, 5), 4);
  EXPECT_EQ(clamp_to_text(2.5f, 5), 2.5f);
}

// An em is 10 pixels here. Position 5 starts the view at pixel 50, so a span from 10 moves it to
// 1. A span ending at 220 in a view of 100 needs pixel 120, which is 12.
TEST(EditorScrollingTest, HorizontalAutoscrollShowsTheCursorsContext) {
  struct Case {
    const char* name;
    float scroll_x, left, right, width;
    std::optional<float> expected;
  } cases[] = {
      {"inside", 0, 10, 50, 100, 0},
      {"left of the view", 5, 10, 40, 100, 1},
      {"right of the view", 0, 150, 220, 100, 12},
      {"wider than the view", 0, 0, 300, 100, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(autoscroll_horizontally(c.scroll_x, c.left, c.right, c.width, 10), c.expected)
        << c.name;
  }
}

// Em width 10, line height 20 and limits of 8 and 5 apply to each case. Going sideways, (10 + 100)
// / 10 gives 11, which is cut to 8.
TEST(EditorScrollingTest, TheWheelScrollsByLinesOrPixelsWithinTheLimits) {
  struct Case {
    const char* name;
    vuvodo::Vector2F scroll, delta;
    bool precise;
    vuvodo::Vector2F expected;
  } cases[] = {
      {"lines down", {0, 1}, {0, -2}, false, {0, 3}},
      {"pixels down", {0, 1}, {0, -20}, true, {0, 2}},
      {"past the bottom", {0, 4}, {0, -10}, false, {0, 5}},
      {"past the top", {0, 1}, {0, 10}, false, {0, 0}},
      {"sideways past the end", {1, 0}, {-100, 0}, true, {8, 0}},
  };
  for (const Case& c : cases) {
    const vuvodo::Vector2F got = wheel(c.scroll, c.delta, c.precise, 10, 20, {8, 5});
    EXPECT_EQ(got.x, c.expected.x) << c.name;
    EXPECT_EQ(got.y, c.expected.y) << c.name;
  }
  EXPECT_EQ(vertical_limit(9, 4), 6);
  EXPECT_EQ(vertical_limit(2, 10), 0);
  EXPECT_EQ(horizontal_limit(300, 200, 10), 10);
  EXPECT_EQ(horizontal_limit(100, 200, 10), 0);
}

// The margins begin at 120 and 380 vertically and at 20 and 280 horizontally. A pointer at 110 is
// thus 10 pixels into the top margin, though still inside the element, and one at 480 is 100 past
// the lower margin's start, which adds 10 rows.
TEST(EditorScrollingTest, DraggingPastAnEdgeScrollsFasterTheFartherItGoes) {
  const vuvodo::RectF bounds{{0, 100}, {300, 400}};
  const vuvodo::Vector2F limits{100, 100};
  // The margin is one line (20) inside each edge.
  const vuvodo::Vector2F above = drag({5, 5}, bounds, {150, 110}, 20, limits);
  // The results of pow are compared with a tolerance, while an axis whose pointer is between the
  // margins must keep its exact value.
  EXPECT_NEAR(above.y, 5 - std::pow(10.0f, 1.5f) / 100, 1e-5);
  EXPECT_EQ(above.x, 5);
  const vuvodo::Vector2F right = drag({5, 5}, bounds, {290, 250}, 20, limits);
  EXPECT_NEAR(right.x, 5 + std::pow(10.0f, 1.2f) / 300, 1e-5);
  EXPECT_EQ(right.y, 5);
  const vuvodo::Vector2F far_below = drag({5, 5}, bounds, {150, 480}, 20, limits);
  EXPECT_NEAR(far_below.y, 5 + std::pow(100.0f, 1.5f) / 100, 1e-4);
  EXPECT_EQ(drag({5, 5}, bounds, {150, 250}, 20, limits).y, 5);
  // Never past the limits.
  EXPECT_EQ(drag({0, 0}, bounds, {-500, 0}, 20, limits).x, 0);
}

}  // namespace
}  // namespace vorn::editor::scrolling
