/*
 * Feeds output into a small test grid and checks the links, file paths and word fragments read
 * back from its cells. The helpers build a fresh six-row terminal on each call, so no case sees
 * another's cells; tests that need another size build their own. Points are written {row, column},
 * both from 0.
 */
#include "app/terminal/model/links.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/terminal/model/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::TestTerminal;

// Reads each link back from the grid by its bounds, so a wrong start or end shows up as wrong
// text.
std::vector<std::string> urls(std::string_view output, size_t columns = 80) {
  TestTerminal t(6, columns);
  t.feed(output);
  std::vector<std::string> out;
  for (const auto& link : url_search(t.handler, 0, t.grid().total_lines())) {
    out.push_back(t.handler.bounds_to_string(link.start, link.end, false));
  }
  return out;
}

using V = std::vector<std::string>;

TEST(UrlSearch, SchemesAndTerminators) {
  EXPECT_EQ(urls("see https://en.wikipedia.org/wiki/Foo_(bar) now"),
            V{"https://en.wikipedia.org/wiki/Foo_(bar)"});
  // A comma stays in the URL, while a closing parenthesis with no opening one inside the URL ends
  // it.
  EXPECT_EQ(urls("at http://a.b/c, then"), V{"http://a.b/c,"});
  EXPECT_EQ(urls("(http://a.b/c)"), V{"http://a.b/c"});
  EXPECT_EQ(urls("\"http://q.uo/te\" <https://an.gle/x>"), (V{"http://q.uo/te", "https://an.gle/x"}));
  EXPECT_EQ(urls("HTTPS://UPPER.CASE/"), V{"HTTPS://UPPER.CASE/"});
  // A scheme directly after a letter does not count, and neither does a bare "http:".
  EXPECT_EQ(urls("xhttp://no.pe http: nothing"), V{});
  EXPECT_EQ(urls("ssh://host git://h/r mailto:a@b"), (V{"ssh://host", "git://h/r", "mailto:a@b"}));
}

TEST(UrlSearch, WrappedRowsContinueUnwrappedDoNot) {
  EXPECT_EQ(urls("go https://example.com/long/path", 20), V{"https://example.com/long/path"});
  // The explicit line break ends the URL; in the case above the row merely ran full at 20 columns.
  EXPECT_EQ(urls("https://exam\r\nple.com", 20), V{"https://exam"});
  TestTerminal t(4, 10);
  EXPECT_TRUE(url_search(t.handler, 5, 9).empty());  // clamped, logged
}

std::vector<PossiblePath> paths(std::string_view output, Point at, size_t columns = 80) {
  TestTerminal t(6, columns);
  t.feed(output);
  return possible_file_paths_at_point(t.handler, at);
}

TEST(PossiblePaths, LineAndColumnLongestFirst) {
  auto found = paths("error in src/main.rs:12:5 here", {0, 12});
  ASSERT_FALSE(found.empty());
  // The longest candidates come first; the one for the file name itself reads 12 and 5.
  bool saw = false;
  for (size_t i = 0; i < found.size(); ++i) {
    if (found[i].path == "src/main.rs" && found[i].line == 12u && found[i].column == 5u) {
      saw = true;
      // "error in " takes columns 0 to 8, and the 16 cells of "src/main.rs:12:5" end at 24. The
      // range includes its last cell and covers the line and column suffix.
      EXPECT_EQ(found[i].range, (PointRange{{0, 9}, {0, 24}}));
    }
  }
  EXPECT_TRUE(saw);
  EXPECT_EQ(found.front().range.start, (Point{0, 0}));
}

TEST(PossiblePaths, TracebacksBracketsAndOverflow) {
  auto trace = paths("  File \"app/x.py\", line 7, in main", {0, 9});
  bool saw = false;
  for (const auto& p : trace) {
    if (p.path == "app/x.py" && p.line == 7u && !p.column) saw = true;
  }
  EXPECT_TRUE(saw);
  auto big = paths("f.c:99999999999999999999999", {0, 0});
  bool overflowed = false;
  for (const auto& p : big) {
    // A line number too large to hold loses only the number; the path itself is still offered.
    if (p.path == "f.c") overflowed = !p.line.has_value();
  }
  EXPECT_TRUE(overflowed);
  auto bracket = paths("a.ts[3, 4]", {0, 0});
  ASSERT_FALSE(bracket.empty());
  EXPECT_EQ(bracket.front().path, "a.ts");
  EXPECT_EQ(bracket.front().line, 3u);
  EXPECT_EQ(bracket.front().column, 4u);
}

TEST(PossiblePaths, TildeAndWrappedWords) {
  setenv("HOME", "/home/tester", 1);
  auto home = paths("~/notes.txt", {0, 3});
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home.front().path, "/home/tester/notes.txt");

  TestTerminal t(4, 10);
  t.feed("see lib/longname.c");  // wraps inside the word
  auto wrapped = possible_file_paths_at_point(t.handler, {1, 2});
  bool joined = false;
  for (const auto& p : wrapped) {
    if (p.path == "lib/longname.c") {
      joined = true;
      // Six of the word's 14 cells fit in row 0 (columns 4 to 9), and the other eight fill columns
      // 0 to 7 of row 1.
      EXPECT_EQ(p.range, (PointRange{{0, 4}, {1, 7}}));
    }
  }
  EXPECT_TRUE(joined);
}

TEST(FragmentBoundary, WordsAndSeparators) {
  TestTerminal t(2, 20);
  t.feed("open foo.txt now");
  // Here the end is exclusive: the lone space spans 4 to 5, and the seven cells of "foo.txt" span
  // 5 to 12.
  EXPECT_EQ(fragment_boundary_at_point(t.handler, {0, 4}), (CellSpan{{0, 4}, {0, 5}}));
  EXPECT_EQ(fragment_boundary_at_point(t.handler, {0, 7}), (CellSpan{{0, 5}, {0, 12}}));
  // Row 5 lies outside this two-row grid, which gives an empty span at the point itself.
  EXPECT_EQ(fragment_boundary_at_point(t.handler, {5, 0}), (CellSpan{{5, 0}, {5, 0}}));
  auto fragments = line_to_fragments(t.handler, 0, 0, 19, false);
  ASSERT_EQ(fragments.size(), 5u);
  EXPECT_EQ(fragments[2].text, "foo.txt");
  EXPECT_EQ(fragments[2].cells, 7u);
}

}  // namespace
}  // namespace vorn::terminal
