/*
 * Pins the text that starts each shell, byte for byte, along with the choice between override,
 * login shell and fallback, and the rules for names and history options. The checks work on
 * strings and on the bundled zsh asset; no shell is started.
 */
#include "app/terminal/tty/shell_starter.h"

#include <gtest/gtest.h>

#include "app/config/assets/assets.h"
#include "base/hex.h"

namespace vorn::terminal::tty {
namespace {

TEST(FromName, RecognisesNamesLoginNamesAndPaths) {
  // The match is exact and case-sensitive on the last path component, with at most one leading
  // dash: "-zsh" passes, while "--zsh" and "zsh-5.8" do not.
  const std::pair<std::string_view, std::optional<Shell>> cases[] = {
      {"zsh", Shell::Zsh},     {"-zsh", Shell::Zsh},           {"/usr/local/bin/zsh", Shell::Zsh},
      {"bash", Shell::Bash},   {"-bash", Shell::Bash},         {"/bin/bash", Shell::Bash},
      {"fish", Shell::Fish},   {"-fish", Shell::Fish},         {"/usr/bin/fish", Shell::Fish},
      {"Zsh", std::nullopt},   {"zsh5", std::nullopt},         {"sh", std::nullopt},
      {"", std::nullopt},      {"/opt/zsh-5.8", std::nullopt}, {"tcsh", std::nullopt},
      {"--zsh", std::nullopt},
  };
  for (const auto& [name, shell] : cases) {
    EXPECT_EQ(from_name(name), shell) << name;
  }
}

TEST(ShellStarter, StartLinesAreExact) {
  const std::string bash_hook =
      "7b22686f6f6b223a2022496e69745368656c6c222c202276616c7565223a207b"
      "227368656c6c223a202262617368227d7d";
  // These two sizes check the literal above: 49 bytes of JSON at two hex digits each make 98.
  ASSERT_EQ(init_shell_hook_text(Shell::Bash).size(), 49u);
  ASSERT_EQ(bash_hook.size(), 98u);

  auto bash = ShellStarter::from_path("/bin/bash");
  ASSERT_TRUE(bash);
  EXPECT_EQ(bash->program, "/bin/bash");
  EXPECT_EQ(bash->shell, Shell::Bash);
  EXPECT_EQ(bash->shell_path, "/bin/bash");
  ASSERT_EQ(bash->args.size(), 2u);
  EXPECT_EQ(bash->args[0], "-c");
  // The printf command sits inside echo '...', so both of its quotes appear as '\''. At the end of
  // the line, '\'' closes printf's argument, the next quote closes echo's and the parenthesis
  // closes the substitution.
  EXPECT_EQ(bash->args[1],
            "exec -a bash /bin/bash --rcfile <(echo 'set -o vi; set +o vi; "
            "HISTCONTROL=ignorespace; printf '\\''\\x1b\\x50\\x24\\x64" +
                bash_hook + "\\x9c'\\''')");

  auto zsh = ShellStarter::from_path("/usr/bin/zsh");
  ASSERT_TRUE(zsh);
  EXPECT_EQ(zsh->args, (std::vector<std::string>{"-c", "exec -a -zsh /usr/bin/zsh -g --no-rcs"}));

  auto fish = ShellStarter::from_path("/usr/local/bin/fish");
  ASSERT_TRUE(fish);
  const std::string fish_hook =
      "7b22686f6f6b223a2022496e69745368656c6c222c202276616c7565223a207b"
      "227368656c6c223a202266697368227d7d";
  EXPECT_EQ(fish->args[1],
            "exec -a -fish /usr/local/bin/fish --init-command 'printf "
            "'\\''\\x1b\\x50\\x24\\x64" +
                fish_hook + "\\x9c'\\'''");
}

TEST(ShellStarter, FishInitCommandHasNoBareQuote) {
  auto fish = ShellStarter::from_path("/usr/bin/fish");
  ASSERT_TRUE(fish);
  const std::string prefix = "exec -a -fish /usr/bin/fish --init-command '";
  const std::string& line = fish->args[1];
  ASSERT_TRUE(line.starts_with(prefix));
  ASSERT_TRUE(line.ends_with("'"));
  // Cuts off the prefix and the closing quote, leaving what stands inside the quoted word. Once
  // each '\'' is erased, a remaining quote would be one that ends the word early.
  std::string inner = line.substr(prefix.size(), line.size() - prefix.size() - 1);
  for (size_t at = inner.find("'\\''"); at != std::string::npos; at = inner.find("'\\''")) {
    inner.erase(at, 4);
  }
  EXPECT_EQ(inner.find('\''), std::string::npos) << inner;
}

TEST(ShellStarter, PathIsOneShellWord) {
  // Unescaped, the semicolon would end the exec command and start a second one. The supported name
  // after the last slash is what lets this path through from_path.
  auto bash = ShellStarter::from_path("/tmp/x; rm -rf ~/a b/bash");
  ASSERT_TRUE(bash);
  EXPECT_TRUE(bash->args[1].starts_with("exec -a bash /tmp/x\\;\\ rm\\ -rf\\ \\~/a\\ b/bash "))
      << bash->args[1];
  EXPECT_EQ(bash->shell_path, "/tmp/x; rm -rf ~/a b/bash");
}

TEST(ShellStarter, UnsupportedPathsGiveNothing) {
  // A trailing slash leaves an empty last component, while a bare name without a slash is taken
  // whole.
  EXPECT_FALSE(ShellStarter::from_path("/usr/bin/"));
  EXPECT_FALSE(ShellStarter::from_path("/bin/sh"));
  EXPECT_TRUE(ShellStarter::from_path("zsh"));
}

TEST(ShellStarterChoice, OverrideLoginShellAndFallback) {
  auto fish = shell_starter("/bin/zsh", "/usr/local/bin/fish", "/bin/zsh");
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->starter.shell, Shell::Fish);
  EXPECT_FALSE(fish->fell_back);

  auto fallback = shell_starter("/bin/sh", std::nullopt, "/bin/zsh");
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->starter.shell_path, "/bin/zsh");
  EXPECT_EQ(fallback->login_shell, "/bin/sh");
  EXPECT_TRUE(fallback->fell_back);

  // The login shell and the fallback are both supported here, so the error shows that a bad
  // override is not passed over.
  auto bad = shell_starter("/bin/zsh", "/bin/tcsh", "/bin/zsh");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().to_string(), "Unable to resolve shell path: /bin/tcsh");
}

TEST(ZshPreBootstrap, IsTheAnnouncementLine) {
  auto asset = Assets::get("bootstrap/zsh_pre_bootstrap.sh");
  ASSERT_TRUE(asset);
  const std::string hex = base::hex_encode(init_shell_hook_text(Shell::Zsh) + "\n");
  // The hook here ends in a newline inside the hex, and the leading space lets zsh's -g option
  // keep the line out of history. The size adds up as 15 for the unsetopt part, 8 for printf and
  // its quote, 16 for the introducer, 98 hex digits, 4 for the end byte, the closing quote and two
  // newlines: 144.
  EXPECT_EQ(*asset, " unsetopt ZLE; printf '\\x1b\\x50\\x24\\x64" + hex + "\\x9c'\n\n");
  EXPECT_EQ(asset->size(), 144u);
}

TEST(SpacePrefixSkipsHistory, PerShell) {
  using Options = std::optional<std::set<std::string>>;
  EXPECT_TRUE(space_prefix_skips_history(Shell::Zsh, Options{{"histignorespace"}}));
  EXPECT_FALSE(space_prefix_skips_history(Shell::Zsh, Options{{"extendedhistory"}}));
  EXPECT_TRUE(space_prefix_skips_history(Shell::Bash, Options{{"!histcontrol_ignoreboth"}}));
  EXPECT_TRUE(space_prefix_skips_history(Shell::Bash, Options{{"!histcontrol_ignorespace"}}));
  // Dropping duplicates does not cover a leading space, so ignoredups alone gives false.
  EXPECT_FALSE(space_prefix_skips_history(Shell::Bash, Options{{"!histcontrol_ignoredups"}}));
  EXPECT_FALSE(space_prefix_skips_history(Shell::Fish, Options{{"histignorespace"}}));
  // Unknown options and an empty set both count as not skipping history.
  for (Shell shell : {Shell::Zsh, Shell::Bash, Shell::Fish}) {
    EXPECT_FALSE(space_prefix_skips_history(shell, std::nullopt));
    EXPECT_FALSE(space_prefix_skips_history(shell, Options{std::set<std::string>{}}));
  }
}

}  // namespace
}  // namespace vorn::terminal::tty
