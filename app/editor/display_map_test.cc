/*
 * Checks that a map from buffer text to display cells holds up in both directions while tabs widen
 * rows and folds shorten them. The tests build an EditorModels from a string, change it through
 * edit or fold, and look at the buffer and the map together inside the callback given to read. Tab
 * stops lie every 4 columns unless a tab size is passed, and the expected numbers rest on that.
 */
#include "app/editor/display_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/buffer_test_support.h"
#include "app/editor/movement.h"
#include "app/editor/utf8.h"

namespace vorn::editor::testing {
namespace {

using base::sum_tree::Bias;
using vuvodo::AppContext;

// A tab fills up to the next multiple of 4, so its width depends on where it starts: three columns
// from column 1, one from column 3, and a full four from column 4, which is already a stop.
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
    EditorModels models(c.text);
    models.read([&](const Buffer&, const DisplayMap& map, const AppContext& cx) {
      EXPECT_EQ(*map.line(cx, 0), c.line);
      EXPECT_EQ(*map.line_len(cx, 0), c.line.size());
    });
  }
}

// In "a\tb" the tab covers columns 1 to 3 and b stands at 4. Column 2 lies inside it: Left goes
// back to the tab at column 1 and reports the 2 columns still to show, Right goes on to the
// character after the tab and leaves none.
TEST(DisplayMapTest, ColumnsInsideATabCollapseByBias) {
  EditorModels models("a\tb");
  models.read([](const Buffer&, const DisplayMap& map, const AppContext& cx) {
    EXPECT_EQ(*map.collapse_tabs(cx, display_point(0, 2), Bias::Left),
              std::pair(display_point(0, 1), 2u));
    EXPECT_EQ(*map.collapse_tabs(cx, display_point(0, 2), Bias::Right),
              std::pair(display_point(0, 2), 0u));
    EXPECT_EQ(*map.to_buffer_point(cx, display_point(0, 4), Bias::Left), (Point{0, 2}));
    EXPECT_EQ(*map.to_char_offset(cx, display_point(0, 3), Bias::Right), 2u);
    EXPECT_EQ(*map.to_display_point(cx, Point{0, 2}), display_point(0, 4));
  });
}

TEST(DisplayMapTest, CharactersFromInsideATab) {
  EditorModels models("");
  const vuvodo::TextStyle red{base::ColorU{255, 0, 0, 255}, std::nullopt};
  const CharRange at[] = {{0, 0}};
  ASSERT_TRUE(models.edit(at, Text::from("a\tb").with_style(red), false));
  models.read([&](const Buffer&, const DisplayMap& map, const AppContext& cx) {
    DisplayChars inside = *map.chars_with_styles_at(cx, display_point(0, 2));
    std::vector<std::pair<char32_t, vuvodo::TextStyle>> chars;
    while (std::optional<StylizedChar> c = inside.next()) {
      chars.emplace_back(c->character, c->style);
    }
    EXPECT_EQ(chars, (std::vector<std::pair<char32_t, vuvodo::TextStyle>>{
                         {U' ', {}}, {U' ', {}}, {U'b', red}}));
    DisplayChars from_tab = *map.chars_with_styles_at(cx, display_point(0, 1));
    EXPECT_EQ(from_tab.next()->style, red);  // the tab's first space carries its style
    EXPECT_EQ(from_tab.next()->style, vuvodo::TextStyle());
  });
}

// The fold hides bcde, so the second tab starts at column 7 (x, three spaces, a, the ellipsis, f)
// and needs one space to reach 8. Measured in buffer text it would start at 10 and take two.
// Buffer column 5 lies inside the fold and maps to column 6, just after the ellipsis.
TEST(DisplayMapTest, AFoldIsOneColumnAndTabsAfterItExpandFromThere) {
  EditorModels models("x\tabcdef\tz");
  ASSERT_TRUE(models.fold({{{0, 3}, {0, 7}}}));
  models.read([](const Buffer&, const DisplayMap& map, const AppContext& cx) {
    EXPECT_EQ(*map.line(cx, 0), "x   a\u2026f z");
    EXPECT_EQ(*map.line_len(cx, 0), 9u);
    EXPECT_EQ(*map.to_display_point(cx, Point{0, 5}), display_point(0, 6));
  });
}

TEST(DisplayMapTest, RowsAndTheLastPoint) {
  struct Case {
    std::string text;
    DisplayPoint max_point;
  };
  // A newline at the end opens an empty last row, so "ab\n" ends at row 1, column 0.
  const Case cases[] = {
      {"", display_point(0, 0)}, {"ab\n", display_point(1, 0)}, {"ab\n\tc", display_point(1, 5)}};
  for (const Case& c : cases) {
    EditorModels models(c.text);
    models.read([&](const Buffer&, const DisplayMap& map, const AppContext& cx) {
      EXPECT_EQ(map.max_point(cx), c.max_point);
    });
  }
  EditorModels models("one\ntwo");
  models.read([](const Buffer&, const DisplayMap& map, const AppContext& cx) {
    EXPECT_EQ(*map.line(cx, 1), "two");
    EXPECT_EQ(map.line(cx, 2).error().message(),
              "display point DisplayPoint(Point { row: 2, column: 0 }) is out of range");
  });
  // A tab size of 0 is taken as 1.
  EditorModels untabbed("a", 0);
  untabbed.read([](const Buffer&, const DisplayMap& map, const AppContext&) {
    EXPECT_EQ(map.tab_size(), 1u);
  });
}

std::vector<std::string> display_lines(EditorModels& models) {
  return models.read([](const Buffer&, const DisplayMap& map, const AppContext& cx) {
    std::vector<std::string> lines;
    // The bound is inclusive because max_point names the last row itself; an empty buffer still
    // gives one empty line.
    for (std::uint32_t row = 0; row <= map.max_point(cx).row(); ++row) {
      lines.push_back(*map.line(cx, row));
    }
    return lines;
  });
}

// The steps build on one another, so each range counts characters in the text left by the step
// before: after the fourth that is "\t\ttx\ty\nwo\nthree", and replacing [1, 9) gives
// "\tz\nthree". A map built from scratch has no edits to follow, which makes it the reference.
TEST(DisplayMapTest, FollowsTheBufferLikeAFreshMapOfItsText) {
  EditorModels models("one\ttwo\nthree");
  struct Step {
    CharRange range;
    std::string text;
  };
  const Step steps[] = {
      {{3, 3}, "\n\t"}, {{0, 5}, ""}, {{2, 2}, "x\ty\n"}, {{0, 0}, "\t"}, {{1, 9}, "z"}};
  for (const Step& step : steps) {
    const CharRange ranges[] = {step.range};
    ASSERT_TRUE(models.edit(ranges, step.text, false));
    EditorModels fresh(models.text());
    EXPECT_EQ(display_lines(models), display_lines(fresh)) << models.text();
  }
}

TEST(DisplayMapTest, AnchorsBeforeAndAfterAPoint) {
  EditorModels models("ab\tc");
  const auto [before, after] =
      models.read([](const Buffer&, const DisplayMap& map, const AppContext& cx) {
        // The Left passed in does not set the anchor's own bias: both calls get it, yet the second
        // anchor comes back with Right.
        return std::pair(*map.anchor_before(cx, display_point(0, 2), Bias::Left),
                         *map.anchor_after(cx, display_point(0, 2), Bias::Left));
      });
  EXPECT_EQ(before.bias, Bias::Left);
  EXPECT_EQ(after.bias, Bias::Right);
  // Typing exactly at offset 2 tells the anchors apart: the left one stays at 2, the right one
  // moves behind XY to 4.
  const CharRange at[] = {{2, 2}};
  ASSERT_TRUE(models.edit(at, "XY", false));
  models.read([&before = before, &after = after](const Buffer& buffer, const DisplayMap&,
                                                 const AppContext&) {
    EXPECT_EQ(buffer.summary_for_anchor(before)->chars, 2u);
    EXPECT_EQ(buffer.summary_for_anchor(after)->chars, 4u);
  });
}

// A row's display columns, tabs run to the next stop of 4.
std::vector<std::uint32_t> expanded_columns(const std::u32string& row) {
  // Holds one entry more than the row has characters; the last is the column after the row, which
  // is also its width.
  std::vector<std::uint32_t> columns{0};
  for (char32_t c : row) {
    const std::uint32_t x = columns.back();
    // From column 5 a tab goes to 5 + 4 - 1 = 8; from column 4 it also goes to 8, as 4 % 4 is 0.
    columns.push_back(c == U'\t' ? x + 4 - x % 4 : x + 1);
  }
  return columns;
}

// Rows with and without tabs, before and after other characters: every buffer column maps to
// the display column the row's text gives it and back, long rows included.
TEST(DisplayMapTest, ColumnsFollowTheRowsText) {
  const std::u32string long_row(1000, U'w');
  const std::vector<std::u32string> texts = {
      U"plain row\nsecond\tone\n\tlead\t",
      U"\u00e9\x01x\ty\nno tabs \u00e9 here",
      long_row + U"\t" + long_row,
  };
  for (const std::u32string& text : texts) {
    std::string utf8;
    for (char32_t c : text) append_utf8(utf8, c);
    EditorModels models(utf8);
    models.read([&](const Buffer&, const DisplayMap& map, const AppContext& cx) {
      std::uint32_t row = 0;
      std::size_t start = 0;
      while (start <= text.size()) {
        // In the last row find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        const std::vector<std::uint32_t> columns =
            expanded_columns(text.substr(start, end - start));
        SCOPED_TRACE(row);
        EXPECT_EQ(*map.line_len(cx, row), columns.back());
        for (std::uint32_t column = 0; column < columns.size(); ++column) {
          const DisplayPoint shown = display_point(row, columns[column]);
          EXPECT_EQ(*map.to_display_point(cx, Point{row, column}), shown);
          EXPECT_EQ(*map.to_buffer_point(cx, shown, Bias::Left), (Point{row, column}));
        }
        start = end + 1;
        ++row;
      }
      EXPECT_EQ(map.max_point(cx), display_point(row - 1, *map.line_len(cx, row - 1)));
    });
  }
}

// Each row is judged alone, so an accented letter in row 0 leaves row 1 ASCII. A tab passes, an
// escape character does not, and an empty row counts as ASCII.
TEST(DisplayMapTest, RowsOfPrintableAsciiAndTabs) {
  struct Case {
    std::string text;
    std::uint32_t row;
    bool ascii;
  };
  const Case cases[] = {
      {"ls -la\t~", 0, true},   {"caf\u00e9", 0, false},   {"\x1b[1m", 0, false},
      {"\u00e9\nabc", 1, true}, {"\u00e9\nabc", 0, false}, {"", 0, true},
  };
  for (const Case& c : cases) {
    EditorModels models(c.text);
    models.read([&](const Buffer&, const DisplayMap& map, const AppContext& cx) {
      EXPECT_EQ(*map.is_ascii_row(cx, c.row), c.ascii) << c.text;
    });
  }
  // A fold shows as an ellipsis, which is not ASCII; the columns after it count from there.
  EditorModels folded("abcdefgh");
  ASSERT_TRUE(folded.fold({{{0, 2}, {0, 5}}}));
  folded.read([](const Buffer&, const DisplayMap& map, const AppContext& cx) {
    EXPECT_FALSE(*map.is_ascii_row(cx, 0));
    EXPECT_EQ(*map.to_display_point(cx, Point{0, 6}), display_point(0, 4));
    EXPECT_EQ(*map.line_len(cx, 0), 6u);
    EXPECT_EQ(*map.to_buffer_point(cx, display_point(0, 4), Bias::Left), (Point{0, 6}));
  });
}

// Steps go by display column, not by character: counted in characters, "a\tb" would be crossed
// from column 1 in two steps, not four.
TEST(MovementTest, Right) {
  EditorModels models("a\tb\nc");
  struct Case {
    DisplayPoint from;
    DisplayPoint to;
  };
  const Case cases[] = {
      {display_point(0, 0), display_point(0, 1)},
      {display_point(0, 5), display_point(1, 0)},  // the end of a row that is not the last
      {display_point(1, 1), display_point(1, 1)},  // the end of the last row
  };
  models.read([&](const Buffer&, const DisplayMap& map, const AppContext& cx) {
    for (const Case& c : cases) EXPECT_EQ(*movement::right(map, cx, c.from), c.to);
    // Four steps cross a tab that expands to three columns plus the letter after it.
    DisplayPoint point = display_point(0, 1);
    for (int step = 0; step < 4; ++step) point = *movement::right(map, cx, point);
    EXPECT_EQ(point, display_point(0, 5));
  });
}

}  // namespace
}  // namespace vorn::editor::testing
