/*
 * Checks the alias parser with small listings for each shell and with definitions whose quoting
 * cannot be undone. The second test also captures the parser's logger, so messages and returned
 * maps are verified together.
 */
#include "app/terminal/model/session/shell_aliases.h"

#include <gtest/gtest.h>

#include "base/test_log_capture.h"

namespace vorn::terminal::tty {
namespace {

using Map = std::map<std::string, std::string>;

TEST(Aliases, ParsesEachShellsListing) {
  struct Case {
    Shell shell;
    std::string_view listing;
    Map expected;
  };
  // The first zsh listing combines a CRLF ending, a line without "=" and a repeated name whose
  // later value wins. The bash value of "multi" contains a newline and must remain one definition.
  const Case cases[] = {
      {Shell::Zsh,
       "ll='ls -l'\r\nnoequals\ngs='git status'\nll=other\n",
       {{"ll", "other"}, {"gs", "git status"}}},
      {Shell::Zsh, "", {}},
      {Shell::Bash,
       "alias ll='ls -l'\nalias multi='echo a\necho b'",
       {{"ll", "ls -l"}, {"multi", "echo a\necho b"}}},
      {Shell::Bash, "alias x='1'\nalias x='2'", {{"x", "2"}}},
      {Shell::Fish,
       "abbr -a -- gco 'git checkout'\nabbr -a -- l ls\nabbr -a --nothing\n",
       {{"gco", "git checkout"}, {"l", "ls"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(aliases(c.shell, c.listing), c.expected) << c.listing;
  }
}

TEST(Aliases, SkipsDefinitionsThatCannotBeUnescaped) {
  base::LogCapture log("vorn::terminal::tty::shell");
  // The first line ends in a backslash with nothing left to escape; the definition after it must
  // still be returned.
  EXPECT_EQ(aliases(Shell::Zsh, "bad=$'unterminated\\\ngood=ok"), (Map{{"good", "ok"}}));
  EXPECT_EQ(aliases(Shell::Zsh, "deploy=$'curl -H token-s3cr3t\\"), Map{});
  EXPECT_EQ(aliases(Shell::Zsh, "$'k3y-s3cr3t\\=v"), Map{});
  // One message per rejected definition, in call order. The key is unescaped first, so a bad key
  // is the only thing reported for its definition.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"error: Unable to unescape value for alias",
                                                   "error: Unable to unescape value for alias",
                                                   "error: Unable to unescape key for alias"}));
  // The marker text sits in a rejected value and in a rejected key, so both messages are covered.
  EXPECT_EQ(log.text().find("s3cr3t"), std::string::npos) << log.text();
  EXPECT_FALSE(unescape_alias_key_value("$'\\", "v"));
  EXPECT_EQ(unescape_alias_key_value("'k'", "'v w'"),
            (std::pair<std::string, std::string>{"k", "v w"}));
}

}  // namespace
}  // namespace vorn::terminal::tty
