#include <gtest/gtest.h>

#include <random>

#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::at;
using testing::on_screen;

using testing::TestTerminal;

SizeInfo size(size_t lines, size_t columns) { return SizeInfo{10, 20, lines, columns}; }

GridHandlerOptions with_history() { return GridHandlerOptions{.history_limit = 1000}; }

// The whole buffer as plain text, trailing blank lines dropped.
std::string all_text(const TestTerminal& t) {
  const Grid& g = t.grid();
  std::string s =
      t.handler.bounds_to_string(at(0, 0), at(g.total_lines() - 1, g.columns() - 1), false);
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

TEST(GridResize, UnchangedSizeOnlyTakesTheCellSize) {
  TestTerminal t(24, 80);
  t.feed("hello");
  t.handler.resize(SizeInfo{5, 7, 24, 80});
  t.feed("\x1b[14t");
  EXPECT_EQ(t.replies.bytes, "\x1b[4;168;400t");
  EXPECT_EQ(t.line(0), "hello");
}

TEST(GridResize, ReflowKeepsCombiningMarksOnTheirCharacters) {
  const std::string e = "e\xcc\x81";
  TestTerminal t(4, 6, with_history());
  t.feed("ab" + e + "cd" + e + "f" + e + "g");  // wraps after the sixth character
  ASSERT_EQ(t.line(1), "f" + e + "g");
  const std::string text = "ab" + e + "cd" + e + "f" + e + "g";
  for (size_t columns : {4u, 3u, 10u, 5u}) {
    t.handler.resize(size(4, columns));
    EXPECT_EQ(all_text(t), text) << columns << " columns";
  }
}

TEST(GridResize, MoreLinesComeFromHistory) {
  TestTerminal t(24, 80, with_history());
  for (int i = 0; i < 28; ++i) t.feed("line " + std::to_string(i) + "\r\n");
  ASSERT_EQ(t.grid().history_size(), 5u);  // 29 lines of output, the last one empty
  TestTerminal four(24, 80, with_history());
  for (int i = 0; i < 27; ++i) four.feed("line " + std::to_string(i) + "\r\n");
  ASSERT_EQ(four.grid().history_size(), 4u);
  VisiblePoint before = four.cursor();
  four.handler.resize(size(30, 80));
  EXPECT_EQ(four.grid().history_size(), 0u);
  EXPECT_EQ(four.line(0), "line 0");
  EXPECT_EQ(four.line(3), "line 3");
  EXPECT_EQ(four.line(26), "line 26");
  EXPECT_EQ(four.line(28), "");
  EXPECT_EQ(four.line(29), "");
  EXPECT_EQ(four.cursor().line, before.line + 4);
}

TEST(GridResize, FewerLinesKeepTheCursorOnScreen) {
  TestTerminal low(24, 80, with_history());
  for (int i = 0; i < 20; ++i) low.feed("l" + std::to_string(i) + "\r\n");
  ASSERT_EQ(low.cursor().line.value, 20u);
  low.handler.resize(size(10, 80));
  EXPECT_EQ(low.grid().history_size(), 11u);
  EXPECT_EQ(low.cursor().line.value, 9u);
  EXPECT_EQ(low.line(0), "l11");

  TestTerminal high(24, 80, with_history());
  high.feed("a\r\nb\r\nc\r\nd\x1b[20;1Hbottom\x1b[4;2H");
  high.handler.resize(size(10, 80));
  EXPECT_EQ(high.grid().history_size(), 0u);
  EXPECT_EQ(high.cursor(), on_screen(3, 1));
  EXPECT_EQ(high.line(3), "d");
  EXPECT_EQ(all_text(high).find("bottom"), std::string::npos);
}

// Text of an absolute row.
std::string row_text(const TestTerminal& t, size_t row) {
  const Grid& g = t.grid();
  return t.handler.bounds_to_string(at(row, 0), at(row, g.columns() - 1), false);
}

TEST(GridResize, ReflowRejoinsAndResplitsWithTheCursor) {
  TestTerminal t(24, 80, with_history());
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(static_cast<char>('a' + i % 26));
  t.feed(hundred);
  ASSERT_TRUE(t.cell(0, 79).has(cell_flags::kWrapline));
  ASSERT_EQ(t.cursor(), on_screen(1, 20));
  t.handler.resize(size(24, 120));
  EXPECT_EQ(t.line(0), hundred);
  EXPECT_FALSE(t.cell(0, 119).has(cell_flags::kWrapline));
  EXPECT_EQ(t.line(1), "");
  EXPECT_EQ(t.cursor(), on_screen(0, 100));
  // Narrowed again, the cursor keeps its screen line: the first part goes into history.
  t.handler.resize(size(24, 80));
  EXPECT_EQ(t.grid().history_size(), 1u);
  EXPECT_EQ(t.handler.bounds_to_string(at(0, 0), at(0, 79), false), hundred.substr(0, 80));
  EXPECT_TRUE(t.grid().absolute_row(AbsoluteRow(0))[79].has(cell_flags::kWrapline));
  EXPECT_EQ(t.line(0), hundred.substr(80));
  EXPECT_EQ(t.cursor(), on_screen(0, 20));
  t.feed("!");
  EXPECT_EQ(t.line(0), hundred.substr(80) + "!");
  EXPECT_EQ(all_text(t), hundred + "!");
}

// Rows that narrowing adds below the cursor push the rows above it into history, but never the
// cursor's own row: what no longer fits below the screen is dropped instead.
TEST(GridResize, NarrowingKeepsTheCursorsRowOnScreen) {
  struct Case {
    std::string_view text;
    std::string_view top_line;  // after typing "Z" at the cursor
    size_t history;
  };
  const Case cases[] = {
      {"abcdefghijkl\x1b[1;2H", "aZcde", 0},                     // the cursor's own row splits
      {"top\r\nabcdefghij\r\nklmnopqrst\x1b[2;1H", "Zbcde", 1},  // room above the cursor
      {"abcdefghij\r\nklmnopqrst\x1b[2;3H", "klZno", 2},
  };
  for (const auto& c : cases) {
    TestTerminal t(4, 10, with_history());
    t.feed(c.text);
    t.handler.resize(size(4, 5));
    EXPECT_EQ(t.grid().history_size(), c.history) << c.text;
    t.feed("Z");
    EXPECT_EQ(t.line(0), c.top_line) << c.text;
  }
}

// With the cursor on the top line and no blank rows below, the rows split below it cannot move
// it up: the rows above them go into history instead of the text below being dropped.
TEST(GridResize, NarrowingWithTheCursorOnTheTopLineLosesNoRows) {
  const std::string_view texts[] = {"abcdefghijkl\x1b[1;1H",
                                    "top\r\nabcdefghijklmnopqrst\r\nuv\x1b[1;4H"};
  for (std::string_view text : texts) {
    TestTerminal t(3, 4, with_history());
    t.feed(text);
    const std::string before = all_text(t);
    t.handler.resize(size(3, 2));
    EXPECT_EQ(t.cursor().line.value, 0u) << text;
    t.handler.resize(size(3, 4));
    EXPECT_EQ(all_text(t), before) << text;
  }
}

TEST(GridResize, WideCharacterNeverStraddlesTheEdge) {
  TestTerminal t(4, 10, with_history());
  t.feed(
      "abcd\xe6\x97\xa5"
      "ef");  // the wide character in columns 4-5
  t.handler.resize(size(4, 5));
  const Grid& g = t.grid();
  size_t first = g.history_size() - 1;  // the first part went into history
  EXPECT_TRUE(g.absolute_row(AbsoluteRow(first))[4].has(cell_flags::kLeadingWideSpacer));
  EXPECT_EQ(g.absolute_row(AbsoluteRow(first + 1))[0].c, U'\u65E5');
  EXPECT_TRUE(g.absolute_row(AbsoluteRow(first + 1))[1].has(cell_flags::kWideSpacer));
  EXPECT_EQ(row_text(t, first + 1),
            "\xe6\x97\xa5"
            "ef");
  EXPECT_EQ(all_text(t),
            "abcd\xe6\x97\xa5"
            "ef");
  t.handler.resize(size(4, 10));
  EXPECT_EQ(t.line(0),
            "abcd\xe6\x97\xa5"
            "ef");
}

TEST(GridResize, CursorFollowsAWideCharacterMovedAcrossTheCut) {
  struct Case {
    std::string_view text;
    size_t from, to;
    std::string_view typed;
  };
  const Case cases[] = {
      {"a\xe6\x97\xa5"
       "b",
       4, 2,
       "a\xe6\x97\xa5"
       "bZ"},  // cursor past the text
      {"a\xe6\x97\xa5"
       "b\x1b[4;2H",
       4, 2, "aZ b"},  // cursor on the wide character
      {"ab\xe6\x97\xa5"
       "cd",
       6, 3,
       "ab\xe6\x97\xa5"
       "cdZ"},
  };
  for (const auto& c : cases) {
    TestTerminal t(6, c.from, with_history());
    t.feed("\r\n\r\n\r\n");  // rows above the cursor's, as a shell session has
    t.feed(c.text);
    t.handler.resize(size(6, c.to));
    t.feed("Z");
    EXPECT_EQ(all_text(t), "\n\n\n" + std::string(c.typed)) << c.text;
  }
}

TEST(GridResize, OneColumnCannotHoldAWideCharacter) {
  TestTerminal t(4, 10, with_history());
  t.feed("\xe6\x97\xa5x");
  t.handler.resize(size(4, 1));  // must finish; the wide character is cut
  EXPECT_EQ(t.grid().columns(), 1u);
  EXPECT_EQ(t.split_wide_cell(), "");
  t.handler.resize(size(4, 10));
  EXPECT_NE(all_text(t).find('x'), std::string::npos);
  EXPECT_EQ(t.split_wide_cell(), "");
}

TEST(GridResize, TruncatingNeverKeepsHalfAWideCharacter) {
  TestTerminal t(3, 4, GridHandlerOptions{.history_limit = 0, .alt_screen = true});
  t.feed("ab\xe6\x97\xa5");  // the wide character in columns 2-3
  t.handler.resize(size(3, 3));
  EXPECT_EQ(t.line(0), "ab");
  EXPECT_EQ(t.split_wide_cell(), "");
}

TEST(GridResize, AlternateScreenTruncates) {
  TestTerminal t(4, 80, GridHandlerOptions{.history_limit = 0, .alt_screen = true});
  t.feed(std::string(79, 'x') + "y");
  t.handler.resize(size(4, 40));
  EXPECT_EQ(t.line(0), std::string(40, 'x'));
  EXPECT_EQ(t.line(1), "");
  EXPECT_EQ(t.cursor().col.value, 39u);
}

TEST(GridResize, PendingWrapBecomesAColumnPastTheOldEdge) {
  TestTerminal t(4, 80, with_history());
  t.feed(std::string(80, 'x'));
  ASSERT_TRUE(t.grid().cursor.wrap_pending);
  t.handler.resize(size(4, 100));
  EXPECT_EQ(t.cursor(), on_screen(0, 80));
  EXPECT_FALSE(t.grid().cursor.wrap_pending);
}

TEST(GridResize, TabStopsGrowEveryEightColumns) {
  TestTerminal t(4, 80);
  t.feed("\x1b[1;9H\x1b[0g\x1b[1;4H\x1bH");
  t.handler.resize(size(4, 100));
  for (size_t col : {0u, 3u, 16u, 80u, 88u, 96u})
    EXPECT_TRUE(t.handler.is_tab_stop(Column(col))) << col;
  EXPECT_FALSE(t.handler.is_tab_stop(Column(8)));
  EXPECT_FALSE(t.handler.is_tab_stop(Column(84)));
}

TEST(GridResize, RandomRoundTripsKeepThePlainText) {
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    size_t a = 10 + rng() % 60;
    size_t b = 10 + rng() % 60;
    TestTerminal t(12, a, with_history());
    for (int line = 0; line < 20; ++line) {
      std::string text;
      size_t len = rng() % (2 * a);
      for (size_t i = 0; i < len; ++i) {
        text +=
            rng() % 8 == 0 ? "\xe6\x97\xa5" : std::string(1, static_cast<char>('a' + rng() % 26));
      }
      // The last line stays open and not empty: text typed after each resize must land
      // right after it.
      t.feed(line + 1 < 20 ? text + "\r\n" : text + "e");
    }
    std::string before = all_text(t);
    t.handler.resize(size(12, b));
    t.feed("Z");
    t.handler.resize(size(12, a));
    t.feed("Y");
    EXPECT_EQ(all_text(t), before + "ZY") << a << " -> " << b;
  }
}

}  // namespace
}  // namespace vorn::terminal
