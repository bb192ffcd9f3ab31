#include <gtest/gtest.h>

#include "app/terminal/input/input_layout.h"

namespace vorn::terminal::input {
namespace {

TEST(InputRenderTest, EditorGrowsToAboutHalfTheTerminalInWholeLines) {
  struct Case {
    float terminal_height;
    float line_height;
    float max_height;
  };
  const Case cases[] = {
      {600, 17, 18 * 17},  // round(300 / 17) = 18
      {600, 16, 19 * 16},  // 18.75 rounds up
      {100, 20, 3 * 20},   // 2.5 rounds away from zero
      {10, 20, 20},        // never below one line
      {0, 20, 20},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(editor_max_height(c.terminal_height, c.line_height), c.max_height)
        << c.terminal_height << " / " << c.line_height;
  }
}

}  // namespace
}  // namespace vorn::terminal::input
