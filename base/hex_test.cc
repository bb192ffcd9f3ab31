/*
 * Checks decoding of mixed-case, empty, odd-length and bad input.
 */
#include "base/hex.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(HexDecode, AcceptsEitherCaseAndRejectsBadInput) {
  EXPECT_EQ(hex_decode("7b7D0a").value(), "{}\n");
  EXPECT_EQ(hex_decode("").value(), "");
  EXPECT_FALSE(hex_decode("abc"));
  // The first pair fails on its second character, the space.
  auto bad = hex_decode("a g0");
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().message().find("position 1"), std::string::npos);
}

}  // namespace
}  // namespace base
