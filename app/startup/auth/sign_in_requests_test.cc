/*
 * Checks the single use, expiry and limit of pending sign-in states. Times are passed in
 * explicitly, so ten minutes pass without waiting.
 */
#include "app/startup/auth/sign_in_requests.h"

#include <gtest/gtest.h>

namespace vorn::auth {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

TEST(SignInRequestsTest, AStateIsTakenOnceWithinTenMinutesAndAWrongOneUsesNothingUp) {
  SignInRequests requests;
  const auto start = SignInRequests::Clock::now();
  const std::string state = requests.issue(start);
  EXPECT_EQ(state.size(), 32u);
  EXPECT_NE(requests.issue(start), state) << "each page gets a state of its own";

  struct RefusedCase {
    std::optional<std::string_view> state;
    const char* error;
  };
  // Covers a missing state, an empty one, one of the wrong length and a genuine state cut to 31 of
  // its 32 digits, so a matching prefix is not enough.
  const RefusedCase refused[] = {
      {std::nullopt, "the sign-in redirect carries no state"},
      {"", "the sign-in redirect answers no sign-in started here in the last ten minutes"},
      {"garbage\x01",
       "the sign-in redirect answers no sign-in started here in the last ten minutes"},
      {std::string_view(state).substr(0, 31),
       "the sign-in redirect answers no sign-in started here in the last ten minutes"},
  };
  for (const RefusedCase& c : refused) {
    auto taken = requests.take(c.state, start + seconds(1));
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error().to_string(), c.error);
  }
  // The genuine redirect after the forged ones still signs in, but only once.
  EXPECT_TRUE(requests.take(state, start + minutes(9)));
  EXPECT_FALSE(requests.take(state, start + minutes(9)));
}

TEST(SignInRequestsTest, AStateExpiresAfterTenMinutesAndOnlyTheLatestFewAreKept) {
  SignInRequests requests;
  const auto start = SignInRequests::Clock::now();
  const std::string late = requests.issue(start);
  // The lifetime's end is exclusive: at exactly ten minutes the state is refused. This call also
  // removes it from the list, leaving the next state issued as the oldest.
  EXPECT_FALSE(requests.take(late, start + SignInRequests::kLifetime));

  const std::string oldest = requests.issue(start);
  std::string newest;
  // With `oldest`, this makes nine states for eight places, so the last one issued pushes `oldest`
  // out while `newest` stays.
  for (std::size_t i = 0; i < SignInRequests::kMaxPending; ++i) newest = requests.issue(start);
  EXPECT_FALSE(requests.take(oldest, start));
  EXPECT_TRUE(requests.take(newest, start));
}

}  // namespace
}  // namespace vorn::auth
