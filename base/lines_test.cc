/*
 * Pins down the edge cases of line cutting.
 */
#include "base/lines.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Lines, CutsAtLineFeedsAndDropsOneCarriageReturn) {
  using L = std::vector<std::string_view>;
  EXPECT_EQ(lines("a\r\nb\n"), (L{"a", "b"}));
  EXPECT_EQ(lines("a\n\nb"), (L{"a", "", "b"}));
  // Only the carriage return next to the line feed goes; the earlier one is content.
  EXPECT_EQ(lines("a\r\r\n"), (L{"a\r"}));
  EXPECT_EQ(lines(""), L{});
  EXPECT_EQ(lines("\n"), (L{""}));
}

}  // namespace
}  // namespace base
