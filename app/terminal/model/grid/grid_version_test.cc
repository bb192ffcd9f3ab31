/*
 * Checks when two grid versions hold the same number: a copy shares it, while a moved-from or
 * changed one draws a new number from the shared counter when next asked.
 */
#include "app/terminal/model/grid/grid_version.h"

#include <gtest/gtest.h>

#include <utility>

namespace vorn::terminal {
namespace {

TEST(GridVersion, CopiesShareMovedFromAndChangedDoNot) {
  GridVersion a;
  const uint64_t first = a.value();
  EXPECT_EQ(a.value(), first);
  GridVersion copy = a;
  EXPECT_EQ(copy.value(), first);
  GridVersion moved = std::move(a);
  EXPECT_EQ(moved.value(), first);
  EXPECT_NE(a.value(), first);  // NOLINT(bugprone-use-after-move): left as other content
  copy.mark_changed();
  EXPECT_NE(copy.value(), first);
  EXPECT_NE(copy.value(), a.value());
}

}  // namespace
}  // namespace vorn::terminal
