#include "app/services/logging/crash_report_user.h"

#include <gtest/gtest.h>

#include "app/services/server/test_user.h"

namespace vorn::crash_reporting {
namespace {

struct CrashReportNameCase {
  std::optional<std::string> screen_name;
  std::optional<std::string> display_name;
  std::string username;
};

TEST(CrashReportUser, TheUserNameIsTheScreenNameElseTheDisplayNameElseTheEmail) {
  const CrashReportNameCase cases[] = {
      {"ada_l", "Ada", "ada_l"},
      // An empty screen name still counts as one.
      {"", "Ada", ""},
      {std::nullopt, "Ada", "Ada"},
      {std::nullopt, std::nullopt, "ada@example.com"},
  };
  for (const CrashReportNameCase& c : cases) {
    server::User user = server::testing::test_user();
    user.local_id = "local-1";
    user.refresh_token = base::Secret(std::string("refresh-1"));
    user.metadata = {"ada@example.com", c.display_name, "https://example.com/a.png",
                     c.screen_name};
    const CrashReportUser named = crash_report_user(user);
    SCOPED_TRACE(c.username);
    EXPECT_EQ(named.id, "local-1");
    EXPECT_EQ(named.email, "ada@example.com");
    EXPECT_EQ(named.username, c.username);
    EXPECT_EQ(named.display_name, c.display_name);
  }
}

}  // namespace
}  // namespace vorn::crash_reporting
