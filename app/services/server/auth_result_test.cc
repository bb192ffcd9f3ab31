/*
 * Parses sample redirect URLs in a table and compares either every field of the result or the
 * exact error text.
 */
#include <gtest/gtest.h>

#include "app/services/server/user.h"

namespace vorn::server {
namespace {

TEST(AuthResultTest, ParsesTheSignInRedirect) {
  struct AuthRedirectCase {
    const char* url;
    const char* token;  // nullptr: an error
    bool onboarded;
    const char* error;
    std::optional<std::string> state = std::nullopt;
  };
  // The rows cover decoding of "+" and "%2B", a repeated name whose last value wins, an
  // is_onboarded other than "false", a path and fragment that are ignored, an empty token that is
  // still accepted, and the two errors: wrong host and missing token.
  const AuthRedirectCase cases[] = {
      {"vornlocal://auth?refresh_token=a%2Bb+c&is_onboarded=false", "a+b c", false, ""},
      {"vornlocal://auth?state=1&refresh_token=t&state=0a%2B", "t", true, "", "0a+"},
      {"vorn://auth/x?is_onboarded=no&refresh_token=1&refresh_token=2#f", "2", true, ""},
      {"vorn://auth?refresh_token=", "", true, ""},
      {"vorn://other?refresh_token=secret", nullptr, false,
       "Received url with unexpected host: vorn://other "},
      {"vorn://auth?token=secret", nullptr, false,
       "Received url without refresh token query param: vorn://auth"},
  };
  for (const auto& c : cases) {
    auto url = base::parse_url(c.url);
    // A URL that fails to parse stops the test here, so it cannot pass for an error of
    // AuthResult::parse.
    ASSERT_TRUE(url) << c.url;
    auto result = AuthResult::parse(*url);
    if (c.token != nullptr) {
      ASSERT_TRUE(result) << c.url;
      EXPECT_EQ(result->refresh_token.expose(), c.token);
      EXPECT_EQ(result->is_onboarded, c.onboarded) << c.url;
      EXPECT_EQ(result->state, c.state) << c.url;
    } else {
      ASSERT_FALSE(result) << c.url;
      // The query holds the token: it never reaches an error (and so no log).
      EXPECT_EQ(result.error().to_string(), c.error);
    }
  }
}

}  // namespace
}  // namespace vorn::server
