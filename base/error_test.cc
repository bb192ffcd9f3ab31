/*
 * Checks how with_context treats failures and successes, using a small parser as the source of
 * both.
 */
#include "base/error.h"

#include <gtest/gtest.h>

namespace base {
namespace {

Result<int> parse_digit(char c) {
  if (c < '0' || c > '9') {
    return make_error(std::string("not a digit: ") + c);
  }
  return c - '0';
}

TEST(ErrorTest, ContextsReadOutermostFirst) {
  // The inner call wraps first; the outer one then inserts its context in front, so "loading row
  // 3" leads.
  auto result = with_context(with_context(parse_digit('x'), "reading column"), "loading row 3");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "not a digit: x");
  EXPECT_EQ(result.error().to_string(), "loading row 3: reading column: not a digit: x");
}

TEST(ErrorTest, SuccessPassesThroughUntouched) {
  auto result = with_context(parse_digit('7'), "reading column");
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 7);
}

}  // namespace
}  // namespace base
