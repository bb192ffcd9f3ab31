/*
 * Drives the limiter with made-up times, so the test never sleeps.
 */
#include "base/log_rate_limit.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(LogRateLimit, OneLinePerIntervalCountingWhatWasDropped) {
  LogRateLimit limit(10s);
  const auto start = LogRateLimit::Clock::time_point() + 1h;
  EXPECT_EQ(limit.admit(start), 0u);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(limit.admit(start + 9s), std::nullopt);
  // Exactly one interval later is no longer inside it, so the line passes and reports the 1000
  // dropped.
  EXPECT_EQ(limit.admit(start + 10s), 1000u);
  EXPECT_EQ(limit.admit(start + 25s), 0u);
}

}  // namespace
}  // namespace base
