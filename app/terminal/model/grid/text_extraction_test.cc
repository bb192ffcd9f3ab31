/*
 * Checks text extraction and selections by feeding bytes through a whole `TestTerminal` and
 * comparing strings, flags and cell ranges. Rows given to `at` are absolute; no history builds up
 * in these small terminals, so they are also screen lines.
 */
#include <gtest/gtest.h>

#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::at;
using testing::cells;

using testing::TestTerminal;

std::string text(const TestTerminal& t, Point a, Point b, bool styled = false) {
  return t.handler.bounds_to_string(a, b, styled);
}

TEST(TextExtraction, TabsWideCharactersAndLineEnds) {
  TestTerminal t(4, 10);
  // The wide character fills columns 0 and 1, so `x` is in column 2.
  t.feed("a\tb\r\n\xe6\x97\xa5x");
  EXPECT_EQ(text(t, at(0, 0), at(0, 9)), "a\tb");
  EXPECT_EQ(text(t, at(1, 1), at(1, 2)), "\xe6\x97\xa5x");  // from the right half
  EXPECT_EQ(text(t, at(0, 0), at(1, 9)), "a\tb\n\xe6\x97\xa5x");
  // The styled form uses `\r\n` and keeps the last one, where plain text drops its final break.
  EXPECT_EQ(text(t, at(0, 0), at(1, 9), true), "a\tb\r\n\xe6\x97\xa5x\r\n");
  EXPECT_EQ(text(t, at(1, 0), at(0, 0)), "");
}

TEST(TextExtraction, WrappedRowsJoinAndLeadingSpacerPullsTheCharacter) {
  TestTerminal t(4, 5);
  t.feed("abcdefg\r\n");
  EXPECT_EQ(text(t, at(0, 0), at(1, 4)), "abcdefg");
  TestTerminal wide(4, 5);
  // Only column 4 is left for a character two columns wide, so it moves to row 1 and a spacer
  // fills the gap.
  wide.feed("abcd\xe6\x97\xa5");
  EXPECT_TRUE(wide.cell(0, 4).has(cell_flags::kLeadingWideSpacer));
  EXPECT_EQ(text(wide, at(0, 0), at(0, 4)), "abcd\xe6\x97\xa5");
}

TEST(TextExtraction, StyledForm) {
  TestTerminal t(2, 20);
  t.feed("\x1b[1;31mr\x1b[0m\x1b[4mu\x1b[0mp\x1b[38;2;1;2;3;48;5;200mc\x1b[0m"
         "\x1b[8ms\x1b[0m\x1b[1me\xcc\x81");
  // The colour precedes bold although the input gave bold first, and the combining mark follows
  // the reset because marks are written after the styled cell.
  EXPECT_EQ(text(t, at(0, 0), at(0, 5), true),
            "\x1b[38;5;1;1mr\x1b[0m\x1b[4mu\x1b[0mp\x1b[38;2;1;2;3;48;5;200mc\x1b[0m"
            "\x1b[8ms\x1b[0m\x1b[1me\x1b[0m\xcc\x81");
  EXPECT_EQ(color_to_escape_sequence("38;5", "38;2", Color::spec({255, 0, 10, 255})),
            "38;2;255;0;10");
}

TEST(TextExtraction, StyledFormRestoresThroughOurOwnParser) {
  for (const char* style : {"\x1b[2;7;8;4:2m", "\x1b[4:3m"}) {
    TestTerminal t(2, 20);
    t.feed(std::string(style) + "z");
    std::string styled = text(t, at(0, 0), at(0, 0), true);
    TestTerminal restored(2, 20);
    restored.feed(styled);
    EXPECT_EQ(restored.cell(0, 0).flags, t.cell(0, 0).flags) << styled;
  }
}

Selection simple(Point a, Side as, Point b, Side bs) {
  return Selection{a, as, b, bs, SelectionType::Simple};
}

TEST(Selection, SimpleRanges) {
  TestTerminal t(6, 10);
  EXPECT_EQ(simple(at(3, 5), Side::Right, at(3, 5), Side::Left).to_range(t.handler),
            cells(3, 5, 3, 5));
  // The end anchor takes in nothing of (4, 0), so the range stops at the last column of row 3.
  EXPECT_EQ(simple(at(3, 2), Side::Left, at(4, 0), Side::Left).to_range(t.handler),
            cells(3, 2, 3, 9));
  EXPECT_EQ(simple(at(9, 0), Side::Left, at(9, 1), Side::Left).to_range(t.handler), std::nullopt);
  EXPECT_TRUE(simple(at(1, 1), Side::Left, at(1, 1), Side::Left).is_empty_simple());
  // Dragged backwards: the points are put in order before the facing sides of neighbouring cells
  // are compared.
  EXPECT_TRUE(simple(at(1, 2), Side::Left, at(1, 1), Side::Right).is_empty_simple());
  EXPECT_FALSE(simple(at(1, 1), Side::Left, at(1, 1), Side::Right).is_empty_simple());
}

TEST(Selection, DoubleClickWordsAndBrackets) {
  TestTerminal t(6, 20);
  t.feed("foo bar_baz\r\n(a\r\n\r\n b)");
  auto word = [&](Point p) {
    // Both anchors are on one cell, as after a click without a drag, which is when a bracket is
    // tried before a word.
    Selection s{p, Side::Left, p, Side::Left, SelectionType::Semantic};
    auto r = s.to_range(t.handler);
    return t.handler.bounds_to_string(r->start, r->end, false);
  };
  EXPECT_EQ(word(at(0, 5)), "bar_baz");
  EXPECT_EQ(word(at(0, 3)), "foo bar_baz");  // on the space: the start cell is not tested
  Selection bracket{at(1, 0), Side::Left, at(1, 0), Side::Left, SelectionType::Semantic};
  EXPECT_EQ(bracket.to_range(t.handler), cells(1, 0, 3, 2));
  Selection closing{at(3, 2), Side::Left, at(3, 2), Side::Left, SelectionType::Semantic};
  EXPECT_EQ(closing.to_range(t.handler), cells(1, 0, 3, 2));

  TestTerminal nested(2, 20);
  nested.feed("(a(b)c)");
  EXPECT_EQ(nested.handler.bracket_search(at(0, 0)), at(0, 6));
  EXPECT_EQ(nested.handler.bracket_search(at(0, 1)), std::nullopt);
}

TEST(Selection, TripleClickFollowsWrappedRows) {
  TestTerminal t(5, 4);
  t.feed("x\r\nabcdefghij\r\ny");
  // `abcdefghij` fills rows 1 to 3 at four columns. A click on row 2 finds both ends, and the
  // range runs to column 3 although the text stops at column 1.
  Selection line{at(2, 1), Side::Left, at(2, 1), Side::Left, SelectionType::Lines};
  EXPECT_EQ(line.to_range(t.handler), cells(1, 0, 3, 3));
}

TEST(Selection, ScrollingMovesOrClearsTheSelection) {
  // Without history, rows pushed off the top are gone and absolute rows equal screen lines
  // throughout.
  TestTerminal t(5, 10, GridHandlerOptions{.history_limit = 0, .alt_screen = true});
  t.handler.select(select_action::Begin{at(2, 0), Side::Left, SelectionType::Simple});
  t.handler.select(select_action::Update{at(3, 4), Side::Right});
  t.feed("\x1b[1S");
  EXPECT_EQ(t.handler.selection()->start_point, at(1, 0));
  EXPECT_EQ(t.handler.selection()->end_point, at(2, 4));
  t.feed("\x1b[2S");  // the earlier end leaves the top: pinned to the top-left
  EXPECT_EQ(t.handler.selection()->start_point, at(0, 0));
  EXPECT_EQ(t.handler.selection()->end_point, at(0, 4));
  // The later end is on row 0 by now and scrolls away, which clears the selection.
  t.feed("\x1b[1S");
  EXPECT_FALSE(t.handler.selection().has_value());
}

}  // namespace
}  // namespace vorn::terminal
