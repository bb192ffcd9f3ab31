/*
 * Checks the scroll arithmetic with hand-made geometries for page keys, clamping and find matches,
 * and with a real block list for scrolling to a block. Expected values are exact lines, and a
 * followed bottom is told apart from a fixed top at the same line.
 */
#include "app/terminal/view/block_list_scrolling.h"

#include <gtest/gtest.h>

#include "app/terminal/model/blocks/block_list_test_support.h"

namespace vorn::terminal {
namespace {

using Position = BlockListScrollPosition;

const Position kFollow = Position::follow_bottom();

// From 40 with 10 lines visible, up gives 40 - 10 + 1 = 31 and down gives 40 + 10 - 1 = 49. From
// 85, down would reach 94, past the maximum of 90, so the view follows.
TEST(BlockListScrollingTest, PageKeysMoveByAPageLessOneLine) {
  const ScrollGeometry geometry{10, 100};  // max top 90
  const struct {
    const char* name;
    Position from;
    Position up;
    Position down;
  } cases[] = {
      {"middle", Position::fixed_top(40), Position::fixed_top(31), Position::fixed_top(49)},
      {"top stays at line 0", Position::fixed_top(0), Position::fixed_top(0),
       Position::fixed_top(9)},
      {"following the bottom", kFollow, Position::fixed_top(81), kFollow},
      // The new top equals the maximum top: the view follows new output again.
      {"onto the last page", Position::fixed_top(81), Position::fixed_top(72), kFollow},
      {"past the end", Position::fixed_top(85), Position::fixed_top(76), kFollow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(page_up(c.from, geometry), c.up);
    EXPECT_EQ(page_down(c.from, geometry), c.down);
  }
}

// Twelve lines in a view of 40 leave a maximum top of 0, so any requested top is clamped to 0,
// which is already the last page.
TEST(BlockListScrollingTest, AListShorterThanTheViewAlwaysFollowsTheBottom) {
  const ScrollGeometry geometry{40, 12};
  EXPECT_EQ(geometry.max_top(), 0);
  EXPECT_EQ(page_down(Position::fixed_top(0), geometry), kFollow);
  EXPECT_EQ(geometry.pinned_at(5), kFollow);
}

TEST(BlockListScrollingTest, FindMatchesLandInsideTheMargin) {
  const ScrollGeometry geometry{40, 300};
  const Position top_at_100 = Position::fixed_top(100);
  const struct {
    const char* name;
    ScrollGeometry geometry;
    Position from;
    float match;
    Position to;
  } cases[] = {
      // 10 lines above the view: 3 lines above the bottom edge (53 + 40 - 3 = 90).
      {"above", geometry, top_at_100, 90, Position::fixed_top(53)},
      // In the top margin counts as above.
      {"top margin", geometry, top_at_100, 102, Position::fixed_top(65)},
      {"below", geometry, top_at_100, 150, Position::fixed_top(147)},
      {"inside keeps the top", geometry, top_at_100, 120, top_at_100},
      // A followed bottom is pinned where it was.
      {"inside while following", geometry, kFollow, 280, Position::fixed_top(260)},
      {"clamped at the start", geometry, top_at_100, 5, Position::fixed_top(0)},
      {"no margin in three lines", {3, 300}, top_at_100, 90, Position::fixed_top(87)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scroll_to_match(c.from, c.geometry, c.match), c.to);
  }
}

class ScrollToBlockTest : public ::testing::Test {
 protected:
  ScrollToBlockTest() {
    fixture.bootstrap();
    // Sixty lines of output, so the list is several views tall and block 5 is far from the end.
    for (int i = 0; i < 30; ++i) fixture.run("echo x", "x\r\ny\r\n");
    geometry = ScrollGeometry::of(fixture.list, 160, 16);  // 10 lines
  }
  testing::BlockListFixture fixture;
  ScrollGeometry geometry;
};

TEST_F(ScrollToBlockTest, AVisibleBlockKeepsThePosition) {
  // Preconditions: the cases need a list with room to scroll between its start and its last page.
  ASSERT_EQ(geometry.visible_lines, 10);
  ASSERT_GT(geometry.max_top(), 20);
  const float top = fixture.list.block_top(5);
  // One line above the block, so that the block's top line lies strictly inside the view and
  // passes the snackbar probe too.
  const Position shown = Position::fixed_top(top - 1);
  EXPECT_EQ(scroll_to_if_not_visible(shown, geometry, fixture.list, 5, false), shown);
  EXPECT_EQ(scroll_to_if_not_visible(shown, geometry, fixture.list, 5, true), shown);
}

TEST_F(ScrollToBlockTest, AHiddenBlockComesToTheTopEdge) {
  // While following, the view's top is far below block 5, so the probe fails and the block's top
  // line becomes the new top.
  const float top = fixture.list.block_top(5);
  EXPECT_EQ(scroll_to_if_not_visible(kFollow, geometry, fixture.list, 5, false),
            Position::fixed_top(top));
  // Its top line exactly at the top edge is not inside the view for the snackbar probe.
  EXPECT_EQ(scroll_to_if_not_visible(Position::fixed_top(top), geometry, fixture.list, 5, true),
            Position::fixed_top(top));
}

TEST_F(ScrollToBlockTest, AnIndexPastTheEndFollowsTheBottom) {
  // No block exists at 999, so the visibility probe is skipped and the result comes from
  // `pinned_at` alone.
  EXPECT_EQ(scroll_to_if_not_visible(Position::fixed_top(0), geometry, fixture.list, 999, false),
            kFollow);
}

}  // namespace
}  // namespace vorn::terminal
