/*
 * Checks the account lookup against the password database of the machine running the tests, and
 * the choice of fallback shell.
 */
#include "app/terminal/tty/user_account.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace vorn::terminal::tty {
namespace {

TEST(UserAccountTest, PasswordDatabaseGrowsItsBufferUntilTheEntryFits) {
  auto roomy = PasswordDatabase().current_user();
  // One byte cannot hold even a one-letter name and its terminator, so this lookup has to go
  // through the doubling loop and still match the roomy one.
  auto cramped = PasswordDatabase(1).current_user();
  ASSERT_TRUE(roomy.has_value()) << roomy.error().to_string();
  ASSERT_TRUE(cramped.has_value()) << cramped.error().to_string();
  EXPECT_FALSE(roomy->name.empty());
  EXPECT_EQ(cramped->name, roomy->name);
  EXPECT_EQ(cramped->home, roomy->home);
  EXPECT_EQ(cramped->shell, roomy->shell);
}

TEST(UserAccountTest, FallbackShellIsZshOnlyWhenInstalled) {
  EXPECT_EQ(fallback_shell_path("/bin/zsh"), "/bin/zsh");  // the dependency script installs it
  EXPECT_EQ(fallback_shell_path("/nonexistent/zsh"), "/bin/bash");
}

}  // namespace
}  // namespace vorn::terminal::tty
