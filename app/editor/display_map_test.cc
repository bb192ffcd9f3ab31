#include "app/editor/display_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/buffer_test_support.h"
#include "app/editor/movement.h"

namespace vorn::editor::testing {
namespace {

using sum_tree::Bias;

TEST(DisplayMapTest, TabsExpandToTheNextStop) {
  struct Case {
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"a\tb", "a   b"},
      {"abcd\tx", "abcd    x"},
      {"abc\tx", "abc x"},
      {"\t\t", "        "},
  };
  for (const Case& c : cases) {
    const Buffer buffer(0, c.text);
    const DisplayMap map(buffer, 4);
    EXPECT_EQ(*map.line(buffer, 0), c.line);
    EXPECT_EQ(*map.line_len(buffer, 0), c.line.size());
  }
}

TEST(DisplayMapTest, ColumnsInsideATabCollapseByBias) {
  const Buffer buffer(0, "a\tb");
  const DisplayMap map(buffer, 4);
  EXPECT_EQ(*map.collapse_tabs(buffer, display_point(0, 2), Bias::Left),
            std::pair(display_point(0, 1), 2u));
  EXPECT_EQ(*map.collapse_tabs(buffer, display_point(0, 2), Bias::Right),
            std::pair(display_point(0, 2), 0u));
  EXPECT_EQ(*map.to_buffer_point(buffer, display_point(0, 4), Bias::Left), (Point{0, 2}));
  EXPECT_EQ(*map.to_char_offset(buffer, display_point(0, 3), Bias::Right), 2u);
  EXPECT_EQ(*map.to_display_point(buffer, Point{0, 2}), display_point(0, 4));
}

TEST(DisplayMapTest, CharactersFromInsideATab) {
  Buffer buffer(0, "");
  const vuvodo::TextStyle red{base::ColorU{255, 0, 0, 255}, std::nullopt};
  const CharRange at[] = {{0, 0}};
  ASSERT_TRUE(buffer.edit(at, Text::from("a\tb").with_style(red), false));
  const DisplayMap map(buffer, 4);
  DisplayChars inside = *map.chars_with_styles_at(buffer, display_point(0, 2));
  std::vector<std::pair<char32_t, vuvodo::TextStyle>> chars;
  while (std::optional<StylizedChar> c = inside.next()) chars.emplace_back(c->character, c->style);
  EXPECT_EQ(chars, (std::vector<std::pair<char32_t, vuvodo::TextStyle>>{
                       {U' ', {}}, {U' ', {}}, {U'b', red}}));
  DisplayChars from_tab = *map.chars_with_styles_at(buffer, display_point(0, 1));
  EXPECT_EQ(from_tab.next()->style, red);  // the tab's first space carries its style
  EXPECT_EQ(from_tab.next()->style, vuvodo::TextStyle());
}

TEST(DisplayMapTest, AFoldIsOneColumnAndTabsAfterItExpandFromThere) {
  const Buffer buffer(0, "x\tabcdef\tz");
  DisplayMap map(buffer, 4);
  ASSERT_TRUE(map.fold_map().fold(buffer, {{{0, 3}, {0, 7}}}));
  EXPECT_EQ(*map.line(buffer, 0), "x   a\u2026f z");
  EXPECT_EQ(*map.line_len(buffer, 0), 9u);
  EXPECT_EQ(*map.to_display_point(buffer, Point{0, 5}), display_point(0, 6));
}

TEST(DisplayMapTest, RowsAndTheLastPoint) {
  struct Case {
    std::string text;
    DisplayPoint max_point;
  };
  const Case cases[] = {
      {"", display_point(0, 0)}, {"ab\n", display_point(1, 0)}, {"ab\n\tc", display_point(1, 5)}};
  for (const Case& c : cases) {
    const Buffer buffer(0, c.text);
    EXPECT_EQ(DisplayMap(buffer, 4).max_point(buffer), c.max_point);
  }
  const Buffer buffer(0, "one\ntwo");
  const DisplayMap map(buffer, 4);
  EXPECT_EQ(*map.line(buffer, 1), "two");
  EXPECT_EQ(map.line(buffer, 2).error().message(),
            "display point DisplayPoint(Point { row: 2, column: 0 }) is out of range");
  // A tab size of 0 is taken as 1.
  EXPECT_EQ(DisplayMap(buffer, 0).tab_size(), 1u);
}

TEST(DisplayMapTest, AnchorsBeforeAndAfterAPoint) {
  Buffer buffer(0, "ab\tc");
  const DisplayMap map(buffer, 4);
  const Anchor before = *map.anchor_before(buffer, display_point(0, 2), Bias::Left);
  const Anchor after = *map.anchor_after(buffer, display_point(0, 2), Bias::Left);
  EXPECT_EQ(before.bias, Bias::Left);
  EXPECT_EQ(after.bias, Bias::Right);
  const CharRange at[] = {{2, 2}};
  ASSERT_TRUE(buffer.edit(at, "XY", false));
  EXPECT_EQ(buffer.summary_for_anchor(before)->chars, 2u);
  EXPECT_EQ(buffer.summary_for_anchor(after)->chars, 4u);
}

TEST(MovementTest, Right) {
  const Buffer buffer(0, "a\tb\nc");
  const DisplayMap map(buffer, 4);
  struct Case {
    DisplayPoint from;
    DisplayPoint to;
  };
  const Case cases[] = {
      {display_point(0, 0), display_point(0, 1)},
      {display_point(0, 5), display_point(1, 0)},  // the end of a row that is not the last
      {display_point(1, 1), display_point(1, 1)},  // the end of the last row
  };
  for (const Case& c : cases) EXPECT_EQ(*movement::right(map, buffer, c.from), c.to);
  // Four steps cross a tab that expands to three columns plus the letter after it.
  DisplayPoint point = display_point(0, 1);
  for (int step = 0; step < 4; ++step) point = *movement::right(map, buffer, point);
  EXPECT_EQ(point, display_point(0, 5));
}

}  // namespace
}  // namespace vorn::editor::testing
