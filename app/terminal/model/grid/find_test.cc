/*
 * Runs find queries on small terminals and checks the cells, order and count of the matches. Most
 * tests use the `find` helper, which compiles a query and searches the grid afresh. The last two
 * drive a FindState instead, which stores matches by block and keeps grid texts between searches.
 * Expected ranges give first and last cell as row and column, both inclusive and counted from 0.
 */
#include "app/terminal/model/grid/find.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::cells;

using testing::TestTerminal;

// Takes valid queries only, as the compiled form is dereferenced whatever the check says; tests of
// rejected patterns call `new_with_config` themselves.
std::vector<PointRange> find(const TestTerminal& t, std::string_view query, bool regex = false,
                             bool case_sensitive = true) {
  auto dfas = RegexDFAs::new_with_config(query, regex, case_sensitive);
  EXPECT_TRUE(dfas) << query;
  return find_matches(t.handler, *dfas);
}

TEST(Find, LiteralRegexAndCase) {
  TestTerminal t(3, 20);
  t.feed("a.b axb A.B");
  EXPECT_EQ(find(t, "a.b").size(), 1u);
  // As a regex the dot also takes the x of "axb".
  EXPECT_EQ(find(t, "a.b", true).size(), 2u);
  EXPECT_EQ(find(t, "a.b", false, false).size(), 2u);
  EXPECT_FALSE(RegexDFAs::new_with_config("(", true, true));
  EXPECT_FALSE(RegexDFAs::new_with_config(std::string(RegexDFAs::kMaxQueryBytes + 1, 'a'), false,
                                          true));
  EXPECT_TRUE(find(t, "x*", true).size() == 1u);  // empty matches are skipped
}

// Neither the order of alternatives nor a lazy operator shortens a match: from column 3, `a|ab`
// must give cells 3 to 4.
TEST(Find, RegexMatchesAreTheLongestAtTheirStart) {
  TestTerminal t(2, 20);
  t.feed("ab abc");
  struct Case {
    std::string_view query;
    std::vector<PointRange> expected;
  };
  const Case cases[] = {
      {"a|ab", {cells(0, 3, 0, 4), cells(0, 0, 0, 1)}},
      {"ab|abc", {cells(0, 3, 0, 5), cells(0, 0, 0, 1)}},
      {"a(b|bc)?", {cells(0, 3, 0, 5), cells(0, 0, 0, 1)}},
      {"b+?c?", {cells(0, 4, 0, 5), cells(0, 1, 0, 1)}},
  };
  for (const auto& c : cases) EXPECT_EQ(find(t, c.query, true), c.expected) << c.query;
}

TEST(Find, OrderWrappingAndWideCharacters) {
  TestTerminal t(6, 5);
  // The first line fills all five columns but ends in a line break, so it stays apart from the
  // next; the ten letters wrap over rows 1 and 2.
  t.feed("ab ab\r\nabcdefghij\r\nxy\r\nz");
  // Bottommost first, rightmost first within a line.
  auto ab = find(t, "ab");
  ASSERT_EQ(ab.size(), 3u);
  EXPECT_EQ(ab[0], cells(1, 0, 1, 1));
  EXPECT_EQ(ab[1], cells(0, 3, 0, 4));
  EXPECT_EQ(ab[2], cells(0, 0, 0, 1));
  // "defgh" spans a wrap; "yz" spans an unwrapped row boundary and is not found.
  EXPECT_EQ(find(t, "defgh"), (std::vector<PointRange>{cells(1, 3, 2, 2)}));
  EXPECT_TRUE(find(t, "yz").empty());

  TestTerminal wide(2, 10);
  wide.feed("x\xe6\x97\xa5y");
  EXPECT_EQ(find(wide, "\xe6\x97\xa5"), (std::vector<PointRange>{cells(0, 1, 0, 2)}));
}

// Patterns that could match a line break, such as `\s` or `[^x]`, must stay within one line, while
// `^` and `$` hold at each line. The untouched third row counts too: `[^x]+` matches its six
// blanks.
TEST(Find, LinesAreSearchedApart) {
  TestTerminal t(3, 6);
  t.feed("ab\r\nab");
  struct Case {
    std::string_view query;
    bool regex;
    std::vector<PointRange> expected;
  };
  const std::vector<PointRange> b_to_end{cells(1, 1, 1, 5), cells(0, 1, 0, 5)};
  const Case cases[] = {
      {"b\\s+a", true, {}},
      {"\\Ca", true, {}},
      {"[^x]+", true, {cells(2, 0, 2, 5), cells(1, 0, 1, 5), cells(0, 0, 0, 5)}},
      {"^a", true, {cells(1, 0, 1, 0), cells(0, 0, 0, 0)}},
      {"b *$", true, b_to_end},
      {"b\\z", true, {}},
      // The blank cells ending a line are searched when the query holds a space.
      {"b    ", false, b_to_end},
      {"b", false, {cells(1, 1, 1, 1), cells(0, 1, 0, 1)}},
  };
  for (const auto& c : cases) EXPECT_EQ(find(t, c.query, c.regex), c.expected) << c.query;
}

TEST(Find, MatchCellsAfterWideAndCombiningCharacters) {
  TestTerminal t(2, 12);
  // The accent shares column 4 with its e, so y is at byte 8 of this text but in column 5.
  t.feed("\xe6\x97\xa5x e\xcc\x81y ab");
  EXPECT_EQ(find(t, "x"), (std::vector<PointRange>{cells(0, 2, 0, 2)}));
  EXPECT_EQ(find(t, "y"), (std::vector<PointRange>{cells(0, 5, 0, 5)}));
  EXPECT_EQ(find(t, "e\xcc\x81y a"), (std::vector<PointRange>{cells(0, 4, 0, 7)}));

  // A double-width character that did not fit moves to the next row and leaves a spacer.
  TestTerminal wrapped(3, 5);
  // Column 4 of row 0 holds only the spacer, which a match across the wrap passes over.
  wrapped.feed("abcd\xe6\x97\xa5" "e");
  EXPECT_EQ(find(wrapped,
                 "d\xe6\x97\xa5"
                 "e"),
            (std::vector<PointRange>{cells(0, 3, 1, 2)}));
  EXPECT_EQ(find(wrapped, "\xe6\x97\xa5"), (std::vector<PointRange>{cells(1, 0, 1, 1)}));
}

// The text of a grid is kept between searches; whatever changes the grid is seen by the next.
TEST(Find, KeptTextFollowsGridChanges) {
  TestTerminal t(3, 10, GridHandlerOptions{.history_limit = 100}), empty(3, 10);
  const RegexDFAs hit = *RegexDFAs::new_with_config("hit", false, true);
  FindState state;
  state.set_dfas(hit);
  // Clears the matches but not this grid's kept text, so a stale text would show as a wrong
  // result.
  auto search = [&] {
    state.clear_matches();
    state.update_matches(0, empty.handler, t.handler, false);
    const BlockMatches* m = state.matches().get(0);
    return m ? m->output_matches : std::vector<PointRange>{};
  };
  struct Step {
    std::string_view what;
    std::function<void()> change;
    size_t count;
  };
  // The steps build on each other: "hot" replaces the first of two hits, and a later line adds one
  // again.
  const Step steps[] = {
      {"output", [&] { t.feed("hit"); }, 1},
      {"nothing", [] {}, 1},
      {"more output", [&] { t.feed(" hit"); }, 2},
      {"overwrite", [&] { t.feed("\x1b[1;1Hhot"); }, 1},
      {"reflow",
       [&] {
         t.handler.resize(SizeInfo{10, 20, 3, 4});
       },
       1},
      {"scroll into history", [&] { t.feed("\r\n\r\nhit\r\n\r\n\r\n"); }, 2},
      {"clear", [&] { t.feed("\x1b[2J\x1b[3J"); }, 0},
  };
  for (const auto& step : steps) {
    step.change();
    const auto kept = search();
    EXPECT_EQ(kept.size(), step.count) << step.what;
    // Comparing with a fresh search checks the cells as well as the count.
    EXPECT_EQ(kept, find_matches(t.handler, hit)) << step.what;
  }
}

TEST(Find, FocusSteppingWrapsAround) {
  TestTerminal a(2, 10), b(2, 10), empty(2, 10);
  a.feed("hit hit");
  b.feed("hit");
  FindState state;
  state.set_dfas(*RegexDFAs::new_with_config("hit", false, true));
  state.update_matches(0, a.handler, b.handler, false);      // block 0: 2 command, 1 output
  state.update_matches(2, empty.handler, a.handler, false);  // block 2: 2 output
  // Block 1 is added last and has no matches, so stepping has to go by block index and pass over
  // it.
  state.update_matches(1, empty.handler, empty.handler, true);
  EXPECT_EQ(state.num_matches(), 5u);
  state.reset_focused_match_index();
  EXPECT_EQ(state.focused_match(), (FocusedMatch{2, true, 0}));
  state.focus_up();
  EXPECT_EQ(state.focused_match(), (FocusedMatch{2, true, 1}));
  state.focus_up();  // block 2 has no command match: previous block's bottommost
  EXPECT_EQ(state.focused_match(), (FocusedMatch{0, true, 0}));
  state.focus_up();
  EXPECT_EQ(state.focused_match(), (FocusedMatch{0, false, 0}));
  state.focus_up();
  state.focus_up();  // topmost of the oldest block wraps to the newest block
  EXPECT_EQ(state.focused_match(), (FocusedMatch{2, true, 0}));
  state.focus_down();  // bottommost of the newest wraps to the topmost of the oldest
  EXPECT_EQ(state.focused_match(), (FocusedMatch{0, false, 1}));

  state.set_block_filter(std::vector<std::pair<size_t, size_t>>{{2, 1}});
  // Block 0's three matches no longer count, leaving the two of block 2.
  EXPECT_EQ(state.num_matches(), 2u);
}

}  // namespace
}  // namespace vorn::terminal
