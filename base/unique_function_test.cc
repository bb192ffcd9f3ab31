/*
 * Checks that the wrapper carries a move-only capture and reads as false when empty or moved from.
 */
#include "base/unique_function.h"

#include <memory>

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(UniqueFunctionTest, HoldsMoveOnlyCaptureAndMoves) {
  auto value = std::make_unique<int>(41);
  // Capturing a unique_ptr makes the lambda itself move-only.
  UniqueFunction<int(int)> f = [v = std::move(value)](int add) { return *v + add; };
  UniqueFunction<int(int)> g = std::move(f);
  EXPECT_FALSE(f);
  ASSERT_TRUE(g);
  EXPECT_EQ(g(1), 42);
}

TEST(UniqueFunctionTest, EmptyByDefault) {
  UniqueFunction<void()> f;
  EXPECT_FALSE(f);
  f = [] {};
  EXPECT_TRUE(f);
}

}  // namespace
}  // namespace base
