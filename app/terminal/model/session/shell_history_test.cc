/*
 * Pins the history parsers to short byte strings, one test per shell, and checks the candidate
 * files in order. The inputs favour edges: continued lines, encoded bytes, invalid UTF-8 and stray
 * backslashes.
 */
#include "app/terminal/model/session/shell_history.h"

#include <gtest/gtest.h>

namespace vorn::terminal::tty {
namespace {

using Commands = std::vector<std::string>;

TEST(ParseHistory, Zsh) {
  struct Case {
    std::string_view bytes;
    Commands commands;
  };
  // The third input ends in the middle of a continued entry, so only "pwd" comes back. In the
  // fourth, ":no prefix" starts with a colon but has no blank after it and is kept whole.
  const Case cases[] = {
      {": 1625846400:0;ls -la\n", {"ls -la"}},
      {"echo a\\\nb\n", {"echo a\nb"}},
      {"pwd\nls\\", {"pwd"}},
      {": 1:2;first\n:no prefix\n", {"first", ":no prefix"}},
      {"\n\nx\n", {"x"}},
      // "é" is C3 A9; zsh metafies A9 as 83 89.
      {"echo caf\xC3\x83\x89\n", {"echo café"}},
      {"\x83\x83\x41\n", {"A"}},
      {"a\x83", {"a\xEF\xBF\xBD"}},  // a trailing marker stays, then is not UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_history(Shell::Zsh, c.bytes), c.commands) << c.bytes;
  }
}

TEST(ParseHistory, Bash) {
  EXPECT_EQ(parse_history(Shell::Bash, "#1625846400\nls\n\npwd\n"), (Commands{"ls", "pwd"}));
  EXPECT_EQ(parse_history(Shell::Bash, "echo \xFF\n"), (Commands{"echo \xEF\xBF\xBD"}));
}

TEST(ParseHistory, Fish) {
  const std::string_view file =
      "- cmd: printf a\\nb\n"
      "  when: 1625846400\n"
      "- cmd: echo \\\\ \\q\n"
      "- cmd: \n"
      "- cmd: trailing\\\n";
  // The "when" line yields nothing, the doubled backslash becomes one, the unknown escape "\q"
  // loses its backslash, and the empty command remains as an empty string.
  EXPECT_EQ(parse_history(Shell::Fish, file),
            (Commands{"printf a\nb", "echo \\ q", "", "trailing"}));
}

TEST(HistoryFiles, CandidatesInOrder) {
  EXPECT_EQ(history_files(Shell::Zsh), (Commands{"~/.zsh_history", "~/.zhistory"}));
  EXPECT_EQ(history_files(Shell::Bash), (Commands{"~/.bash_history"}));
  EXPECT_EQ(history_files(Shell::Fish), (Commands{"~/.local/share/fish/fish_history"}));
}

}  // namespace
}  // namespace vorn::terminal::tty
