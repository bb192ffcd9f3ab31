/*
 * Runs whole log lines through the scrubber and compares the exact output, including text that
 * must stay untouched.
 */
#include "base/log_scrub.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(LogScrub, MasksQueriesUserInfoAndEmailAddresses) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"no secrets here", "no secrets here"},
      {"GET https://api.example.test/graphql", "GET https://api.example.test/graphql"},
      {"vorn://auth/desktop_redirect?refresh_token=abc&state=x done",
       "vorn://auth/desktop_redirect?<masked> done"},
      {"see \"https://h.test/p#access_token=t\"", "see \"https://h.test/p#<masked>\""},
      {"https://key:pw@sentry.test/42", "https://<masked>@sentry.test/42"},
      {"https://key@sentry.test?x=1", "https://<masked>@sentry.test?<masked>"},
      {"signed in as jane.doe+vorn@mail.example.org.", "signed in as <email>."},
      {"(a@b.io),c@d.co", "(<email>),<email>"},
      {"user@localhost and @handle and a@.b", "user@localhost and @handle and a@.b"},
      {"x=a@b.io;y=c@d.io", "x=<email>;y=<email>"},
  };
  for (const auto& [text, scrubbed] : cases) {
    EXPECT_EQ(scrub_log_text(text), scrubbed) << text;
  }
}

}  // namespace
}  // namespace base
