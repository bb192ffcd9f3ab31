/*
 * Table-driven checks of the version comparison and of the exact writes for each shell, with no
 * real shell involved. Each row is compared whole, so the order and the number of writes matter as
 * well as their bytes.
 */
#include "app/terminal/input/command_bytes.h"

#include <gtest/gtest.h>

namespace vorn::terminal::input {
namespace {

TEST(CommandBytesTest, VersionsCompareAsDottedNumbers) {
  struct Case {
    std::string_view version;
    std::vector<int> wanted;
    std::optional<bool> at_least;
  };
  // "5." stops at its trailing dot and compares as {5}, which is older than 5.1. The twenty nines
  // saturate at 1,000,000 and still count as newer. The two nullopt rows have no leading digit,
  // which is a different answer from false.
  const Case cases[] = {
      {"5.1", {5, 1}, true},      {"5.0.8", {5, 1}, false},
      {"5.10", {5, 9}, true},     {"4.4", {4, 4}, true},
      {"4.3.48", {4, 4}, false},  {"5.1.16(1)-release", {4, 4}, true},
      {"6", {5, 1}, true},        {"5", {5, 1}, false},
      {"", {5, 1}, std::nullopt}, {"zsh", {5, 1}, std::nullopt},
      {"5.", {5, 1}, false},      {"99999999999999999999", {5, 1}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(version_at_least(c.version, c.wanted), c.at_least) << c.version;
  }
}

TEST(CommandBytesTest, WritesDependOnTheShellAndItsVersion) {
  using V = std::vector<std::string>;
  struct Case {
    tty::Shell shell;
    std::optional<std::string> version;
    std::string command;
    V writes;
  };
  const V zsh_marked{"\x10", "\x1b[200~", "ls -l", "\x1b[201~", "\n"};
  const V plain{"\x10", "ls -l", "\n"};
  // Fish gets markers even without a version, while zsh falls back to the plain form when its
  // version is absent or has no number. The last row has an empty command: the markers go, but the
  // empty write stays, so there are still three writes.
  const Case cases[] = {
      {tty::Shell::Zsh, "5.0.8", "ls -l", plain},
      {tty::Shell::Zsh, "5.8", "ls -l", zsh_marked},
      {tty::Shell::Zsh, std::nullopt, "ls -l", plain},
      {tty::Shell::Zsh, "unknown", "ls -l", plain},
      {tty::Shell::Bash, "3.2.57", "ls -l", plain},
      {tty::Shell::Bash, "5.1.16", "ls -l", zsh_marked},
      {tty::Shell::Fish, "3.6.0", "ls -l", {"\x10", "\x1b[200~", "ls -l", "\x1b[201~", " \x7f\n"}},
      {tty::Shell::Fish,
       std::nullopt,
       "ls -l",
       {"\x10", "\x1b[200~", "ls -l", "\x1b[201~", " \x7f\n"}},
      // ESC bytes go in both forms, so a pasted marker cannot end the paste early.
      {tty::Shell::Zsh,
       "5.8",
       "echo \x1b[201~x",
       {"\x10", "\x1b[200~", "echo [201~x", "\x1b[201~", "\n"}},
      {tty::Shell::Bash, "3.2.57", "echo \x1b[31mred", {"\x10", "echo [31mred", "\n"}},
      {tty::Shell::Zsh, "5.8", "", {"\x10", "", "\n"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(command_writes(c.command, c.shell, c.version), c.writes)
        << tty::shell_name(c.shell) << " " << c.version.value_or("(none)") << " " << c.command;
  }
}

}  // namespace
}  // namespace vorn::terminal::input
