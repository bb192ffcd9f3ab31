// A compact grid reads as the whole grid it came from, before and after resizes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/terminal/model/grid/find.h"
#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::stored_cells;
using testing::TestTerminal;

// Finds the query's matches and keeps those that start above below_row. The limit matters because
// blank rows match a query of spaces: the whole grid can hold rows the compact one has released,
// and its matches there would have no counterpart.
std::vector<PointRange> compaction_matches(const GridHandler& handler, std::string_view query,
                                           size_t below_row) {
  auto dfas = RegexDFAs::new_with_config(query, false, true);
  EXPECT_TRUE(dfas);
  std::vector<PointRange> kept;
  for (const PointRange& m : find_matches(handler, *dfas)) {
    if (m.start.row.value < below_row) kept.push_back(m);
  }
  return kept;
}

// Everything a reader of a finished grid looks at: cursors, rows and cells, text with and
// without styles, and find's matches. The whole grid may hold blank rows the compact one let go.
void expect_reads_as_whole(const GridHandler& compact_handler, const GridHandler& whole_handler,
                           const std::string& context) {
  const Grid& compact = compact_handler.grid();
  const Grid& whole = whole_handler.grid();
  SCOPED_TRACE(context);
  EXPECT_EQ(compact.columns(), whole.columns());
  // A compact grid may store fewer rows than its screen has lines, so it is screen_lines() that
  // must equal the whole grid's lines().
  EXPECT_EQ(compact.screen_lines(), whole.lines());
  EXPECT_EQ(compact.history_size(), whole.history_size());
  EXPECT_EQ(compact.cursor.point, whole.cursor.point);
  EXPECT_EQ(compact.cursor.wrap_pending, whole.cursor.wrap_pending);
  EXPECT_EQ(compact.saved_cursor.point, whole.saved_cursor.point);
  EXPECT_EQ(compact.max_cursor, whole.max_cursor);
  // The cursor must sit on the same row of the buffer in both grids, so releasing rows may not
  // renumber those above it.
  EXPECT_EQ(compact.absolute_from_visible(compact.cursor.point.line),
            whole.absolute_from_visible(whole.cursor.point.line));
  // Compaction may drop rows but not add them. ASSERT leaves the function here, because the loop
  // below runs to the whole grid's count and would pass over extra rows in the compact one.
  ASSERT_LE(compact.total_lines(), whole.total_lines());
  for (size_t r = 0; r < whole.total_lines(); ++r) {
    const Row& expected = whole.absolute_row(AbsoluteRow(r));
    // Past the compact grid's end there is no row to compare with, so the whole grid's row must
    // equal a fresh one of the same width. A released row that held text fails here.
    if (r >= compact.total_lines()) {
      EXPECT_EQ(expected, Row(whole.columns())) << "released row " << r << " was not blank";
      continue;
    }
    const Row& row = compact.absolute_row(AbsoluteRow(r));
    EXPECT_EQ(row.size(), expected.size()) << r;
    EXPECT_EQ(row.line_length(), expected.line_length()) << r;
    EXPECT_EQ(compact_handler.line_length(AbsoluteRow(r)),
              whole_handler.line_length(AbsoluteRow(r)))
        << r;
    for (size_t col = 0; col < whole.columns(); ++col) {
      // The index runs over the full width even where the compact row stores fewer cells, so a
      // read past the stored part must give a blank cell. ASSERT stops at the first difference
      // instead of reporting every later column.
      ASSERT_EQ(row[col], expected[col]) << r << "," << col;
      ASSERT_EQ(std::u32string(row.zero_width(col).begin(), row.zero_width(col).end()),
                std::u32string(expected.zero_width(col).begin(), expected.zero_width(col).end()))
          << r << "," << col;
    }
  }
  const Point first{AbsoluteRow(0), Column(0)};
  // Both handlers read up to the compact grid's last row, which keeps the whole grid's extra blank
  // rows out of its text.
  const Point last{AbsoluteRow(compact.total_lines() - 1), Column(compact.columns() - 1)};
  for (bool styled : {false, true}) {
    for (bool hidden : {false, true}) {
      EXPECT_EQ(compact_handler.bounds_to_string(first, last, styled, hidden),
                whole_handler.bounds_to_string(first, last, styled, hidden))
          << styled << hidden;
    }
  }
  // A space in the query makes find read the blank cells that end each row.
  for (std::string_view query : {"e", "b ", "  "}) {
    // The compact grid's row count limits both sides, so the query of two spaces is compared on
    // rows that both grids hold.
    EXPECT_EQ(compaction_matches(compact_handler, query, compact.total_lines()),
              compaction_matches(whole_handler, query, compact.total_lines()))
        << query;
  }
}

// Adds the check that the grid calls itself compact. The stepped test uses expect_reads_as_whole
// directly between steps, when that is still false.
void expect_compact_reads_as_whole(const GridHandler& compact_handler,
                                   const GridHandler& whole_handler, const std::string& context) {
  EXPECT_TRUE(compact_handler.grid().is_compact()) << context;
  expect_reads_as_whole(compact_handler, whole_handler, context);
}

// More than the longest case needs at its own width, so history drops nothing before the
// compaction.
const GridHandlerOptions kCompactionHistory{.history_limit = 100};

struct CompactionCase {
  const char* name;
  size_t lines;
  size_t columns;
  std::string bytes;
};

// The cases leave the kinds of content that compaction could lose. 47 letters on 20 columns fill
// two rows and run 7 cells into a third, which gives rows joined by wrapping. On 9 columns, eight
// letters leave one cell, too few for a wide character, so a spacer takes it and the character
// starts the next row. Keep columns above 2, as the halfway test narrows each case by 2.
std::vector<CompactionCase> compaction_cases() {
  std::string overflowing;
  // Fourteen lines and the cursor's row below them make 15 rows, so on the 5-line screen 10 of
  // them scroll into history.
  for (int i = 0; i < 14; ++i) overflowing += "line " + std::to_string(i) + " be\r\n";
  // The saved cursor's literal is split after \x1b because a hex escape takes in the hex digits
  // that follow it, and the 7 would become part of the escape.
  return {
      {"nothing written", 8, 20, ""},
      {"one line", 8, 20, "be echo\r\n"},
      {"styles", 8, 20,
       "plain \x1b[1;31mred\x1b[0m \x1b[4;44mu\x1b[0m \x1b[3;9mis\x1b[0m\r\n"
       "\x1b[7mrev\x1b[0m \x1b[8mhidden\x1b[0m \x1b[2;21mdd\x1b[0m\r\n"},
      {"a background erased to the edge", 8, 20, "\x1b[44m\x1b[K\x1b[0mafter\r\n"},
      {"wide characters and marks", 8, 20, "日本語 e\u0301 x\u20dd\u0301 b \r\n"},
      {"a wide character wrapped at the edge", 8, 9, "abcdefgh日本 be\r\n"},
      {"a wrapped line", 8, 20, std::string(47, 'b') + " e\r\n"},
      {"more rows than the screen", 5, 20, overflowing},
      {"the cursor left above the last text", 8, 20, "a\r\nb e\r\nc\r\n\x1b[3A\x1b[5C"},
      {"a saved cursor low on the screen", 8, 20,
       "\x1b[7;3H\x1b"
       "7\x1b[1;1Hbe\r\n"},
      {"no newline after the text", 8, 20, "be   \x1b[41m \x1b[0m"},
  };
}

// Two terminals fed the same bytes, one of them then compacted. whole is the reference, so a test
// must do the same things to both before it compares them.
struct CompactionTwins {
  explicit CompactionTwins(const CompactionCase& c)
      : compact(c.lines, c.columns, kCompactionHistory),
        whole(c.lines, c.columns, kCompactionHistory) {
    compact.feed(c.bytes);
    whole.feed(c.bytes);
    compact.handler.grid_mut().compact();
  }
  // Goes through the handler rather than the grid, so that the scrolling region and the tab stops
  // follow the new size too.
  void resize(size_t lines, size_t columns) {
    for (TestTerminal* t : {&compact, &whole}) t->handler.resize(SizeInfo{10, 20, lines, columns});
  }
  TestTerminal compact;
  TestTerminal whole;
};

TEST(GridCompaction, ReadsAsTheWholeGrid) {
  for (const CompactionCase& c : compaction_cases()) {
    CompactionTwins twins(c);
    expect_compact_reads_as_whole(twins.compact.handler, twins.whole.handler, c.name);
  }
}

TEST(GridCompaction, StaysCompactAndAlikeThroughResizes) {
  struct Size {
    size_t lines;
    size_t columns;
  };
  // Narrower (reflow splits rows), wider again (joins them), fewer and more lines, a tiny pane.
  const Size sizes[] = {{8, 7}, {8, 31}, {3, 31}, {12, 31}, {1, 1}, {8, 20}};
  for (const CompactionCase& c : compaction_cases()) {
    CompactionTwins twins(c);
    // The sizes follow one another on the same twins, so each resize starts from the result of the
    // one before.
    for (const Size& size : sizes) {
      twins.resize(size.lines, size.columns);
      expect_compact_reads_as_whole(twins.compact.handler, twins.whole.handler,
                                    fmt::format("{} at {}x{}", c.name, size.lines, size.columns));
      // The region must span all the screen's lines even when the compact grid holds fewer rows.
      EXPECT_EQ(twins.compact.handler.scroll_region_end(), VisibleLine(size.lines));
    }
  }
}

TEST(GridCompaction, KeepsOnlyTheCellsInUse) {
  TestTerminal t(50, 200, kCompactionHistory);
  t.feed("echo hi\r\n");
  t.handler.grid_mut().compact();
  // The text's row and the cursor's below it, whose cell carries the furthest-cursor mark.
  EXPECT_EQ(t.grid().total_lines(), 2u);
  // Seven cells for "echo hi" and one for the cursor's row, out of the 50 * 200 = 10,000 a full
  // screen would have.
  EXPECT_EQ(stored_cells(t.grid()), 7u + 1);

  TestTerminal tall(5, 200, kCompactionHistory);
  // Twelve lines and the cursor's row make 13 rows, 5 on the screen and 8 in history. Each line
  // keeps 2 cells, 24 together, and the cursor's row keeps 1.
  for (int i = 0; i < 12; ++i) tall.feed("ab\r\n");
  tall.handler.grid_mut().compact();
  EXPECT_EQ(tall.grid().history_size(), 8u);
  EXPECT_EQ(tall.grid().total_lines(), 13u);
  EXPECT_EQ(stored_cells(tall.grid()), 24u + 1);
}

TEST(GridCompaction, MadeWholeItTakesOutputAsBefore) {
  for (const CompactionCase& c : compaction_cases()) {
    CompactionTwins twins(c);
    twins.compact.handler.grid_mut().make_whole();
    EXPECT_FALSE(twins.compact.grid().is_compact()) << c.name;
    EXPECT_EQ(twins.compact.grid().lines(), c.lines) << c.name;
    // Writes at both ends of the screen: text over the first line, then a move down by 99 that
    // stops at the last line, and a newline that scrolls. This needs the rows that compaction had
    // released.
    for (TestTerminal* t : {&twins.compact, &twins.whole}) t->feed("\x1b[Hmore\x1b[99B\r\nend");
    const Grid& made_whole = twins.compact.grid();
    const Grid& whole = twins.whole.grid();
    ASSERT_EQ(made_whole.total_lines(), whole.total_lines()) << c.name;
    for (size_t r = 0; r < whole.total_lines(); ++r) {
      EXPECT_EQ(made_whole.absolute_row(AbsoluteRow(r)), whole.absolute_row(AbsoluteRow(r)))
          << c.name << " " << r;
    }
    EXPECT_EQ(made_whole.cursor.point, whole.cursor.point) << c.name;
  }
}

// Compacted a few rows a step, as a finished block's long output is: between steps the grid
// reads as before, and the last step leaves the grid compacting at once leaves.
TEST(GridCompaction, InStepsReadsAsTheWholeGridAfterEveryStep) {
  for (const CompactionCase& c : compaction_cases()) {
    // One cell is less than a row, so it checks that even the smallest budget moves forward. The
    // other, 61 cells for 20 columns, does not end on a row's edge.
    for (size_t cells : {size_t{1}, 3 * c.columns + 1}) {
      const std::string context = fmt::format("{}, {} cells a step", c.name, cells);
      CompactionTwins twins(c);
      TestTerminal stepped(c.lines, c.columns, kCompactionHistory);
      stepped.feed(c.bytes);
      size_t steps = 0;
      // False means that work remains, true that the grid is compact. A step that made no progress
      // would keep this loop running forever.
      while (!stepped.handler.grid_mut().compact_some(cells)) {
        ++steps;
        EXPECT_FALSE(stepped.grid().is_compact()) << context;
        expect_reads_as_whole(stepped.handler, twins.whole.handler,
                              fmt::format("{} after step {}", context, steps));
      }
      // Without at least one unfinished step, the checks inside the loop would have tested
      // nothing.
      EXPECT_GT(steps, 0u) << context;
      expect_compact_reads_as_whole(stepped.handler, twins.whole.handler, context);
      EXPECT_EQ(stepped.grid().total_lines(), twins.compact.grid().total_lines()) << context;
      EXPECT_EQ(stored_cells(stepped.grid()), stored_cells(twins.compact.grid())) << context;
      // One more call on a finished grid must report that it is done.
      EXPECT_TRUE(stepped.handler.grid_mut().compact_some(cells)) << context;
    }
  }
}

// What can reach a grid halfway through its steps: output after it is made whole, or a resize,
// after which it is compact as a compact grid resized is.
TEST(GridCompaction, HalfwayThroughStepsItIsMadeWholeOrResized) {
  for (const CompactionCase& c : compaction_cases()) {
    SCOPED_TRACE(c.name);
    for (bool resize : {false, true}) {
      CompactionTwins twins(c);
      TestTerminal halfway(c.lines, c.columns, kCompactionHistory);
      halfway.feed(c.bytes);
      // Half the screen's cells, 20 * 4 = 80 for 8 lines of 20, so as to stop partway.
      halfway.handler.grid_mut().compact_some(c.columns * (c.lines / 2));
      if (resize) {
        // An 8 by 20 case becomes 11 by 18, so rows reflow to fewer columns while the screen gains
        // lines.
        twins.resize(c.lines + 3, c.columns - 2);
        halfway.handler.resize(SizeInfo{10, 20, c.lines + 3, c.columns - 2});
        expect_compact_reads_as_whole(halfway.handler, twins.whole.handler, "resized");
        continue;
      }
      halfway.handler.grid_mut().make_whole();
      EXPECT_FALSE(halfway.grid().is_compact());
      for (TestTerminal* t : {&halfway, &twins.whole}) t->feed("\x1b[Hmore\x1b[99B\r\nend");
      // ASSERT, because the loop below indexes the halfway grid by the whole grid's row count.
      ASSERT_EQ(halfway.grid().total_lines(), twins.whole.grid().total_lines());
      for (size_t r = 0; r < twins.whole.grid().total_lines(); ++r) {
        EXPECT_EQ(halfway.grid().absolute_row(AbsoluteRow(r)),
                  twins.whole.grid().absolute_row(AbsoluteRow(r)))
            << r;
      }
      EXPECT_EQ(halfway.grid().cursor.point, twins.whole.grid().cursor.point);
    }
  }
}

}  // namespace
}  // namespace vorn::terminal
