// Arbitrary output must never break the engine: random byte soup, biased toward the bytes that
// drive the parser, interleaved with resizes, find, selection and text extraction.
#include <random>

#include <gtest/gtest.h>

#include "app/terminal/model/grid/find.h"
#include "app/terminal/model/grid/links.h"
#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::at;

// Builds at least `n` bytes, overshooting by at most the end of the last piece. Each turn picks
// with equal odds a control piece, a decimal number, a raw byte or a letter. The literal `"\x1b"
// "c"` is split because `c` would otherwise be read as another hex digit.
std::string soup(std::mt19937& rng, size_t n) {
  static constexpr std::string_view kPieces[] = {
      "\x1b[", "\x1b]", "\x1bP$d", "\x1b(0", ";", ":", "?", "\x9c", "\x07", "\x1b\\", "\r\n",
      "\t", "\xe6\x97\xa5", "\xcc\x81", "\xf0\x9f\x98\x80", "\x1b[?1049h", "\x1b[4h", "\x1b#8",
      "\x1b[3;5r", "\x1b[?6h", "\x1b[2J", "\x1b[3J", "\x1b" "c", "\x1b[10L", "\x1b[5M", "\x1b[7P",
      "\x1b[20@", "\x1b[S", "\x1b[T", "\x1bM", "\x1b[99;99H", "\x1b[b", "\x1b[?7l", "\x1b[?7h"};
  std::string out;
  while (out.size() < n) {
    switch (rng() % 4) {
      case 0: out += kPieces[rng() % std::size(kPieces)]; break;
      case 1: out += std::to_string(rng() % 70000); break;
      case 2: out.push_back(static_cast<char>(rng() % 256)); break;
      default: out.push_back(static_cast<char>('a' + rng() % 26)); break;
    }
  }
  return out;
}

TEST(RandomInput, NeverBreaksTheEngine) {
  // The fixed seed makes each run replay the same input, so a failure can be repeated.
  std::mt19937 rng(11);
  auto dfas = RegexDFAs::new_with_config("a.", true, false);
  ASSERT_TRUE(dfas);
  for (int round = 0; round < 12; ++round) {
    // Rounds 0, 3, 6 and 9 use the alternate screen without history; the others keep up to 50
    // lines.
    bool alt = round % 3 == 0;
    testing::TestTerminal t(3 + rng() % 10, 2 + rng() % 30,
                            GridHandlerOptions{.history_limit = alt ? 0u : 50u, .alt_screen = alt});
    for (int step = 0; step < 6; ++step) {
      t.feed(soup(rng, 2000));
      // Either grid dimension can shrink to 1, narrower than a double-width character.
      t.handler.resize(SizeInfo{8, 16, 1 + rng() % 12, 1 + rng() % 40});
      // Sizes are read after the feed and the resize, so `last` and `p` lie inside the grid as it
      // now stands.
      const Grid& g = t.grid();
      Point last{AbsoluteRow(g.total_lines() - 1), Column(g.columns() - 1)};
      t.handler.bounds_to_string(at(0, 0), last, rng() % 2 == 0);
      find_matches(t.handler, *dfas);
      Point p{AbsoluteRow(rng() % g.total_lines()), Column(rng() % g.columns())};
      possible_file_paths_at_point(t.handler, p);
      url_search(t.handler, AbsoluteRow(0), AbsoluteRow(g.total_lines()));
      Selection s{at(0, 0), Side::Left, p, Side::Right, static_cast<SelectionType>(rng() % 3)};
      // A selection may yield no range, in which case there is no text to extract.
      if (auto r = s.to_range(t.handler)) t.handler.bounds_to_string(r->start, r->end, false);
      // Whatever was fed, the cursor must rest on an existing cell, never one past the last
      // column.
      ASSERT_LT(g.cursor.point.line.value, g.lines());
      ASSERT_LT(g.cursor.point.col.value, g.columns());
    }
  }
}

}  // namespace
}  // namespace vorn::terminal
