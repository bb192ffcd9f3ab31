/*
 * Checks the exact bytes of pastes and wheel scrolling, including escape characters inside pasted
 * text, fractions carried over between events, and deltas that are huge, infinite or not a number.
 */
#include "app/terminal/view/shell_input_bytes.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/terminal/model/grid/terminal_mode.h"

namespace vorn::terminal {
namespace {

struct PasteCase {
  const char* name;
  std::string text;
  uint32_t mode;
  std::string bytes;
};

// Plain mode must leave even an embedded end marker untouched, while bracketed mode drops just its
// ESC and keeps the visible "[201~".
TEST(PasteBytesTest, WrapsOnlyInBracketedModeAndStripsEscapes) {
  const PasteCase cases[] = {
      {"plain mode unchanged", "ls\x1b[201~x", term_mode::kInitial, "ls\x1b[201~x"},
      {"bracketed wrapped", "echo hi\n", term_mode::kBracketedPaste, "\x1b[200~echo hi\n\x1b[201~"},
      // The inner end marker loses its ESC, so only the appended one ends the paste.
      {"inner end marker defused", "a\x1b[201~b", term_mode::kBracketedPaste,
       "\x1b[200~a[201~b\x1b[201~"},
      {"empty text still wrapped", "", term_mode::kBracketedPaste, "\x1b[200~\x1b[201~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(paste_bytes(c.text, c.mode), c.bytes) << c.name;
  }
}

TEST(AltScrollBytesTest, CarriesFractionsBetweenEvents) {
  AltScrollBytes first = alt_scroll_bytes(0.4f, 0.0f, 24);
  EXPECT_EQ(first.bytes, "");
  AltScrollBytes second = alt_scroll_bytes(0.7f, first.remainder, 24);
  EXPECT_EQ(second.bytes, "\x1bOA");
  EXPECT_NEAR(second.remainder, 0.1f, 1e-5);
}

TEST(AltScrollBytesTest, DownwardsKeepsTheSignOfTheFraction) {
  AltScrollBytes down = alt_scroll_bytes(-2.5f, 0.0f, 24);
  EXPECT_EQ(down.bytes, "\x1bOB\x1bOB");
  EXPECT_FLOAT_EQ(down.remainder, -0.5f);
}

// Infinity still scrolls up to the cap, whereas NaN has no direction and sends nothing; both must
// leave a remainder of 0 for the next event.
TEST(AltScrollBytesTest, RepeatsAtMostOncePerRow) {
  EXPECT_EQ(alt_scroll_bytes(1e9f, 0, 3).bytes, "\x1bOA\x1bOA\x1bOA");
  AltScrollBytes infinite = alt_scroll_bytes(std::numeric_limits<float>::infinity(), 0, 2);
  EXPECT_EQ(infinite.bytes, "\x1bOA\x1bOA");
  EXPECT_EQ(infinite.remainder, 0.0f);
  AltScrollBytes nan = alt_scroll_bytes(std::numeric_limits<float>::quiet_NaN(), 0, 2);
  EXPECT_EQ(nan.bytes, "");
  EXPECT_EQ(nan.remainder, 0.0f);
}

}  // namespace
}  // namespace vorn::terminal
