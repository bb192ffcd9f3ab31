/*
 * These tests feed text to a small terminal and check which URLs, path candidates and pointer
 * spans are found in its grid. The helpers `urls` and `paths` each build a fresh terminal, so
 * cases share no grid state; tests that need the handler afterwards build their own. Expected
 * positions are zero-based row and column pairs, so the width given to the terminal decides where
 * text wraps and which cells a result must cover.
 */
#include "app/terminal/model/grid/links.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::at;
using testing::cells;

using testing::TestTerminal;

std::vector<std::string> urls(std::string_view output, size_t columns = 80) {
  TestTerminal t(6, columns);
  t.feed(output);
  std::vector<std::string> out;
  for (const auto& link :
       url_search(t.handler, AbsoluteRow(0), AbsoluteRow(t.grid().total_lines()))) {
    out.push_back(t.handler.bounds_to_string(link.start, link.end, false));
  }
  return out;
}

using V = std::vector<std::string>;

TEST(UrlSearch, SchemesAndTerminators) {
  EXPECT_EQ(urls("see https://en.wikipedia.org/wiki/Foo_(bar) now"),
            V{"https://en.wikipedia.org/wiki/Foo_(bar)"});
  EXPECT_EQ(urls("at http://a.b/c, then"), V{"http://a.b/c,"});
  EXPECT_EQ(urls("(http://a.b/c)"), V{"http://a.b/c"});
  // The extra parentheses around `V{...}` are needed because the macro would otherwise split its
  // arguments at the comma inside the braces.
  EXPECT_EQ(urls("\"http://q.uo/te\" <https://an.gle/x>"), (V{"http://q.uo/te", "https://an.gle/x"}));
  EXPECT_EQ(urls("HTTPS://UPPER.CASE/"), V{"HTTPS://UPPER.CASE/"});
  // A scheme with a letter directly before it does not count, nor does a bare `http:` followed by
  // a space.
  EXPECT_EQ(urls("xhttp://no.pe http: nothing"), V{});
  EXPECT_EQ(urls("ssh://host git://h/r mailto:a@b"), (V{"ssh://host", "git://h/r", "mailto:a@b"}));
}

TEST(UrlSearch, WrappedRowsContinueUnwrappedDoNot) {
  // The URL starts at column 3, so 17 of its 29 characters fit on the first row and 12 wrap; the
  // text must come back joined.
  EXPECT_EQ(urls("go https://example.com/long/path", 20), V{"https://example.com/long/path"});
  // Here the row ends by a line break after 12 of 20 cells, so the next row is separate text.
  EXPECT_EQ(urls("https://exam\r\nple.com", 20), V{"https://exam"});
  TestTerminal t(4, 10);
  EXPECT_TRUE(url_search(t.handler, AbsoluteRow(5), AbsoluteRow(9)).empty());  // clamped, logged
}

// The parameter `at` hides the function `testing::at` inside this helper; callers still use the
// function to build the argument.
std::vector<PossiblePath> paths(std::string_view output, Point at, size_t columns = 80) {
  TestTerminal t(6, columns);
  t.feed(output);
  return possible_file_paths_at_point(t.handler, at);
}

TEST(PossiblePaths, LineAndColumnLongestFirst) {
  auto found = paths("error in src/main.rs:12:5 here", at(0, 12));
  ASSERT_FALSE(found.empty());
  // The longest candidates come first; the one for the file name itself reads 12 and 5.
  bool saw = false;
  // The candidate is searched for rather than indexed, since longer ones that take in the
  // neighbouring words come before it.
  for (size_t i = 0; i < found.size(); ++i) {
    if (found[i].path == "src/main.rs" && found[i].line == 12u && found[i].column == 5u) {
      saw = true;
      // Both ends are inclusive: 11 cells of path and 5 of `:12:5` run from column 9 to column 24.
      EXPECT_EQ(found[i].range, cells(0, 9, 0, 24));
    }
  }
  EXPECT_TRUE(saw);
  EXPECT_EQ(found.front().range.start, at(0, 0));
}

TEST(PossiblePaths, TracebacksBracketsAndOverflow) {
  auto trace = paths("  File \"app/x.py\", line 7, in main", at(0, 9));
  bool saw = false;
  for (const auto& p : trace) {
    if (p.path == "app/x.py" && p.line == 7u && !p.column) saw = true;
  }
  EXPECT_TRUE(saw);
  auto big = paths("f.c:99999999999999999999999", at(0, 0));
  bool overflowed = false;
  for (const auto& p : big) {
    // The number does not fit in 64 bits, so the line stays unset though the suffix is still cut
    // off. The flag starts false, so a missing `f.c` candidate fails the test too.
    if (p.path == "f.c") overflowed = !p.line.has_value();
  }
  EXPECT_TRUE(overflowed);
  auto bracket = paths("a.ts[3, 4]", at(0, 0));
  ASSERT_FALSE(bracket.empty());
  EXPECT_EQ(bracket.front().path, "a.ts");
  EXPECT_EQ(bracket.front().line, 3u);
  EXPECT_EQ(bracket.front().column, 4u);
}

TEST(PossiblePaths, LineAndColumnSuffixesOfTheWholeText) {
  setenv("HOME", "/home/tester", 1);
  struct Case {
    std::string_view text;
    std::string_view path;
    std::optional<uint64_t> line;
    std::optional<uint64_t> column;
  };
  // At most two trailing numbers are taken, so `f.c:1:2:3` leaves `f.c:1` as the path. Suffix
  // styles do not combine: `f.c(3,4):9` gives up only `:9`. One space may follow the comma in
  // brackets, not two. A tilde is expanded only before a slash, so `~` and `~x/a.c` stay as they
  // are.
  const Case cases[] = {
      {"f.c", "f.c", {}, {}},
      {"f.c:", "f.c:", {}, {}},
      {"f.c:12", "f.c", 12, {}},
      {"f.c:12:5", "f.c", 12, 5},
      {"f.c:1:2:3", "f.c:1", 2, 3},
      {"f.c::7", "f.c:", 7, {}},
      {"a.ts[3, 4]", "a.ts", 3, 4},
      {"a.ts[3,4]", "a.ts", 3, 4},
      {"a.ts[3,  4]", "a.ts[3,  4]", {}, {}},
      {"a.ts[, 4]", "a.ts[, 4]", {}, {}},
      {"f.c(3, 4)", "f.c", 3, 4},
      {"f.c(3,4):9", "f.c(3,4)", 9, {}},
      {"f.c:9(3,4)", "f.c:9", 3, 4},
      {"\"x.py\", line 7, in", "\"x.py", 7, {}},
      {"\"x.py\", line 7, column 2", "\"x.py", 7, 2},
      {"\"x.py\", line , in", "\"x.py\", line , in", {}, {}},
      {"f.c:99999999999999999999999", "f.c", {}, {}},
      {"f.c:99999999999999999999999:2", "f.c", {}, {}},
      {"~/a.c:3", "/home/tester/a.c", 3, {}},
      {"~:12", "~", 12, {}},
      {"~x/a.c", "~x/a.c", {}, {}},
  };
  for (const auto& c : cases) {
    auto found = paths(c.text, at(0, 0));
    ASSERT_FALSE(found.empty()) << c.text;
    // The first candidate is the longest, which from the pointer at column 0 spans the whole text.
    EXPECT_EQ(found.front().path, c.path) << c.text;
    EXPECT_EQ(found.front().line, c.line) << c.text;
    EXPECT_EQ(found.front().column, c.column) << c.text;
  }
}

TEST(PossiblePaths, EveryStartAndEndAroundThePointerIsACandidate) {
  // One-letter words across three wrapped rows: 51 cells reach into each neighbour row.
  TestTerminal t(6, 200);
  std::string text;
  // Letters fall on even columns because the width is even. Cell (1, 100) is character 300, and
  // 300 % 26 is 14, which gives the `o` expected below.
  for (size_t i = 0; i < 600; ++i) text += i % 2 ? ' ' : static_cast<char>('a' + i % 26);
  t.feed(text);
  auto found = possible_file_paths_at_point(t.handler, at(1, 100));
  // Starts: 100 cells of this row, 51 of the row above and the pointer's own word; ends: 100
  // cells of this row and 51 of the row below (words and spaces alike).
  EXPECT_EQ(found.size(), 152u * 151u);
  EXPECT_EQ(found.back().path, "o");  // the pointer's own word
  EXPECT_EQ(found.front().range, cells(0, 149, 2, 50));
}

TEST(PossiblePaths, TildeAndWrappedWords) {
  setenv("HOME", "/home/tester", 1);
  auto home = paths("~/notes.txt", at(0, 3));
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home.front().path, "/home/tester/notes.txt");

  TestTerminal t(4, 10);
  // The first row holds `see lib/lo` and the second `ngname.c`, so the path runs from column 4 to
  // column 7 of the next row.
  t.feed("see lib/longname.c");  // wraps inside the word
  auto wrapped = possible_file_paths_at_point(t.handler, at(1, 2));
  bool joined = false;
  for (const auto& p : wrapped) {
    if (p.path == "lib/longname.c") {
      joined = true;
      EXPECT_EQ(p.range, cells(0, 4, 1, 7));
    }
  }
  EXPECT_TRUE(joined);
}

TEST(FragmentBoundary, WordsAndSeparators) {
  TestTerminal t(2, 20);
  t.feed("open foo.txt now");
  // A separator is a span of its own, one cell wide; a word spans all its cells. A point below the
  // grid gives an empty span at that point.
  EXPECT_EQ(fragment_boundary_at_point(t.handler, at(0, 4)), (CellSpan{at(0, 4), at(0, 5)}));
  EXPECT_EQ(fragment_boundary_at_point(t.handler, at(0, 7)), (CellSpan{at(0, 5), at(0, 12)}));
  EXPECT_EQ(fragment_boundary_at_point(t.handler, at(5, 0)), (CellSpan{at(5, 0), at(5, 0)}));
  auto fragments = line_to_fragments(t.handler, AbsoluteRow(0), Column(0), Column(19), false);
  // Three words and two spaces: the blank cells from column 16 to 19 add no fragments.
  ASSERT_EQ(fragments.size(), 5u);
  EXPECT_EQ(fragments[2].text, "foo.txt");
  EXPECT_EQ(fragments[2].cells, 7u);
}

}  // namespace
}  // namespace vorn::terminal
