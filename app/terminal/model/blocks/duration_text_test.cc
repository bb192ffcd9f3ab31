/*
 * Runs format_duration over a table of durations and compares the exact text, leading space
 * included.
 */
#include "app/terminal/model/blocks/duration_text.h"

#include <gtest/gtest.h>

namespace vorn::terminal {
namespace {

TEST(FormatDuration, Table) {
  struct Case {
    int64_t seconds;
    int32_t nanoseconds;
    const char* text;
  };
  // 59.999 s and 60 s sit on either side of the switch to minutes, while 3605 s and 7200 s have no
  // minutes left over and drop that part.
  const Case cases[] = {
      {5, 250'000'000, " (5.25s)"},    {75, 500'000'000, " (1m 15.50s)"},
      {3725, 0, " (1h 2m 5s)"},        {3605, 0, " (1h 5s)"},
      {59, 999'000'000, " (59.999s)"}, {60, 0, " (1m 0.00s)"},
      {7200, 0, " (2h 0s)"},           {0, 0, " (0s)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_duration(c.seconds, c.nanoseconds), c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace vorn::terminal
