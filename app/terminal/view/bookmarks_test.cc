/*
 * Checks bookmark navigation and toggling against a fixture that starts with blocks 2, 5 and 9
 * bookmarked. Each navigation case asks for both directions from the same selection, and neither
 * call changes the bookmarks, so the cases can share one fixture.
 */
#include "app/terminal/view/bookmarks.h"

#include <gtest/gtest.h>

namespace vorn::terminal {
namespace {

SelectedBlocks selecting(BlockIndex index) { return SelectedBlocks({{index, index}}); }

class BookmarksTest : public ::testing::Test {
 protected:
  BookmarksTest() {
    // Added out of order, so the ascending results below come from the container and not from the
    // insertion order.
    for (BlockIndex index : {9, 2, 5}) bookmarks.toggle(index);
  }
  Bookmarks bookmarks;
};

TEST_F(BookmarksTest, MovesToTheNearestBookmarkAndWraps) {
  const struct {
    const char* name;
    SelectedBlocks selected;
    BlockIndex up;
    BlockIndex down;
  } cases[] = {
      {"from 5", selecting(5), 2, 9},
      {"from 2", selecting(2), 9, 5},
      {"from 9", selecting(9), 5, 2},
      {"between bookmarks", selecting(7), 5, 9},
      {"nothing selected", SelectedBlocks(), 9, 2},
      // The tail of the last range is where moves continue.
      {"last range's tail", SelectedBlocks({{0, 0}, {8, 3}}), 2, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bookmarks.up_from(c.selected), c.up);
    EXPECT_EQ(bookmarks.down_from(c.selected), c.down);
  }
}

TEST_F(BookmarksTest, TogglingTwiceRemovesTheBookmark) {
  // The fixture already bookmarked 5, so the first toggle removes it and returns false.
  EXPECT_FALSE(bookmarks.toggle(5));
  EXPECT_EQ(bookmarks.indices(), (std::vector<BlockIndex>{2, 9}));
  EXPECT_TRUE(bookmarks.toggle(5));
  EXPECT_EQ(bookmarks.indices(), (std::vector<BlockIndex>{2, 5, 9}));
  bookmarks.clear();
  // Without bookmarks there is nothing to wrap to, with or without a selection.
  EXPECT_EQ(bookmarks.up_from(selecting(5)), std::nullopt);
  EXPECT_EQ(bookmarks.down_from(SelectedBlocks()), std::nullopt);
}

}  // namespace
}  // namespace vorn::terminal
