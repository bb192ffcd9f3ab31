/*
 * Runs a table of UTF-8 texts through character_positions, giving byte offsets and expecting the
 * indexes of the characters that start there.
 */
#include "base/char_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace base {
namespace {

TEST(CharPositionsTest, OffsetsBecomeTheCharactersStartingThere) {
  struct CharPositionsCase {
    std::string text;
    std::vector<std::size_t> bytes;
    std::vector<std::size_t> positions;
  };
  // In the arrow row the characters start at bytes 0, 3, 4 and 8, so offsets 3, 4 and 8 give 1, 2
  // and 3. An offset equal to the text's length gives nothing, as the empty text with offset 0
  // shows.
  const std::vector<CharPositionsCase> cases = {
      {"abc", {0, 2}, {0, 2}},
      {"a\xC3\xA9z", {0, 3}, {0, 2}},
      // Inside the two-byte character, and past the end: nothing.
      {"a\xC3\xA9z", {2, 9}, {}},
      {"\xE2\x86\x92x\xF0\x9F\x98\x80y", {3, 4, 8}, {1, 2, 3}},
      {"", {0}, {}},
      {"abc", {}, {}},
  };
  for (const CharPositionsCase& c : cases) {
    EXPECT_EQ(character_positions(c.text, c.bytes), c.positions) << c.text;
  }
}

}  // namespace
}  // namespace base
