/*
 * Checks the lookup of compiled-in assets by path, and pins the exact size, start and end of one
 * bootstrap script.
 */
#include "app/assets/assets.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(AssetsTest, FindsExactPathsOnly) {
  auto zsh = Assets::get("bootstrap/zsh.sh");
  ASSERT_TRUE(zsh.has_value());
  EXPECT_NE(zsh->find("Bootstrapped"), std::string_view::npos);
  EXPECT_EQ(Assets::get("bootstrap\\zsh.sh"), zsh);
  for (const char* miss : {"/bootstrap/zsh.sh", "BOOTSTRAP/zsh.sh", "bootstrap/zsh.sh ",
                           "bootstrap/tcsh.sh", "", "./bootstrap/zsh.sh"}) {
    EXPECT_FALSE(Assets::get(miss).has_value()) << miss;
  }
}

TEST(AssetsTest, ZshPreBootstrapAnnouncesTheShell) {
  auto pre = Assets::get("bootstrap/zsh_pre_bootstrap.sh");
  ASSERT_TRUE(pre.has_value());
  ASSERT_EQ(pre->size(), 144u);
  EXPECT_EQ(pre->substr(0, 39), " unsetopt ZLE; printf '\\x1b\\x50\\x24\\x64");
  // The tail starts at 137 and has 7 characters: four for the escape as typed, a quote and two
  // newlines, giving 144.
  EXPECT_EQ(pre->substr(137), "\\x9c'\n\n");
}

}  // namespace
}  // namespace vorn
