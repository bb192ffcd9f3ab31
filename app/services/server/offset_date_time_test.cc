#include "app/services/server/offset_date_time.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::server {
namespace {

TEST(OffsetDateTimeTest, ReadsTimesAndTheirOffsets) {
  const auto time = parse_rfc3339("2022-06-01T14:30:05.123+02:00");
  ASSERT_TRUE(time) << time.error().to_string();
  EXPECT_EQ(time->offset, std::chrono::hours(2));
  EXPECT_EQ(to_rfc3339(*time), "2022-06-01T14:30:05.123+02:00");
  EXPECT_EQ(parse_rfc3339("2022-06-01T12:30:05.123Z")->instant, time->instant);
}

// An instant is kept as nanoseconds since 1970, which 64 bits hold from 1677-09-21 00:12:44 to
// 2262-04-11 23:47:16 UTC, and so is the time as written in its offset: a time beyond is
// refused, never wrapped around.
TEST(OffsetDateTimeTest, TimesNanosecondsCannotHoldAreRefused) {
  for (const char* kept : {"2262-04-11T23:47:15.999999999Z", "2262-04-11T22:47:15-01:00",
                           "1677-09-21T00:12:44Z", "1677-09-21T01:12:44+01:00"}) {
    const auto time = parse_rfc3339(kept);
    ASSERT_TRUE(time) << kept << ": " << time.error().to_string();
    EXPECT_EQ(to_rfc3339(*time).substr(0, 19), std::string(kept).substr(0, 19)) << kept;
  }
  for (const char* refused :
       {"2262-04-11T23:47:16Z", "2262-04-11T23:47:15-00:01", "2262-04-12T00:47:15+01:00",
        "9999-12-31T23:59:59.999999999Z", "1677-09-21T00:12:43Z", "1677-09-21T00:12:44+00:01",
        "1677-09-20T23:12:44-01:00", "0000-01-01T00:00:00Z"}) {
    const auto time = parse_rfc3339(refused);
    ASSERT_FALSE(time) << refused;
    EXPECT_EQ(time.error().to_string(), "date-time `" + std::string(refused) +
                                            "` is outside the years 1677 to 2262 that can be kept");
  }
}

}  // namespace
}  // namespace vorn::server
