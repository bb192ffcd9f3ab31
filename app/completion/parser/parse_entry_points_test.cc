/*
 * Checks which command the entry points pick, using show() to turn a LiteCommand into one line of
 * words, trailing span, redirections and here-document flag. The first test gives whole lines to
 * parse_for_completions(), as if typing had stopped at their end. The second parses a line and
 * asks command_at_cursor() for chosen offsets.
 */
#include "app/completion/parser/parse_entry_points.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/completion/parser/parser.h"

namespace vorn::completion {
namespace {

// "git [7,10) ch [11,13) +[13,14)" for the words and the trailing white space.
std::string show(const LiteCommand& command) {
  std::string out;
  for (const auto& part : command.parts) {
    out += fmt::format("{}[{},{}) ", part.item, part.span.start, part.span.end);
  }
  // Printed for an empty span too, so "+[7,7)" tells a command that starts there from one with no
  // trailing span.
  if (command.post_whitespace) {
    out += fmt::format("+[{},{})", command.post_whitespace->start, command.post_whitespace->end);
  }
  for (const LiteRedirection& redirection : command.redirections) {
    out += fmt::format(" R[{},{})", redirection.operator_span.start, redirection.operator_span.end);
    if (redirection.target) {
      out += fmt::format("[{},{})", redirection.target->start, redirection.target->end);
    }
  }
  if (command.ends_in_here_document) out += " in-document";
  return out;
}

TEST(ParseForCompletionsTest, TakesTheLastCommandIntoOpenSubstitutions) {
  // A separator with nothing behind it starts no command, so "ls | " still yields ls, whose
  // trailing blank ends at the pipe. The "+" span may cover more than blanks: in "git log
  // 2>/dev/nu" it is [7,17), redirection included. In the last case the body "git ch" is text, so
  // cat remains the last command.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"git ch", "git[0,3) ch[4,6) "},
      {"git ", "git[0,3) +[3,4)"},
      {"ls | gr", "gr[5,7) "},
      {"ls | ", "ls[0,2) +[2,3)"},
      {"echo $(git ch", "git[7,10) ch[11,13) "},
      {"echo \"$(git ch", "git[8,11) ch[12,14) "},
      {"a $(b $(c", "c[8,9) "},
      {"echo $(git ", "git[7,10) +[10,11)"},
      // A substitution that ends a word, as in an assignment, holds the command too.
      {"echo x$(git ch", "git[8,11) ch[12,14) "},
      {"x=$(git ch", "git[4,7) ch[8,10) "},
      {"x=\"$(git ", "git[5,8) +[8,9)"},
      // An open substitution with nothing in it yet: a command with no words starts there.
      {"echo $(", "+[7,7)"},
      {"x=$(", "+[4,4)"},
      // Reserved words that a command follows are no words of it, unless still being typed.
      {"if true; then git ch", "git[14,17) ch[18,20) "},
      {"if true; then ", "+[14,14)"},
      {"for f in a; do ", "+[15,15)"},
      {"while ! gi", "gi[8,10) "},
      {"if true; then", "then[9,13) "},
      {"echo then ", "echo[0,4) then[5,9) +[9,10)"},
      {"echo $(git status) ", "echo[0,4) $(...)[5,18) +[18,19)"},
      {"echo `git ch", "git[6,9) ch[10,12) "},
      {"(git ch", "git[1,4) ch[5,7) "},
      {"a && gi", "gi[5,7) "},
      {"a || gi", "gi[5,7) "},
      {"a & gi", "gi[4,6) "},
      {"a\ngi", "gi[2,4) "},
      {"{ gi", "gi[2,4) "},
      {"ls 2>&1 | gr", "gr[10,12) "},
      {"git log > ", "git[0,3) log[4,7) +[7,10) R[8,9)"},
      {"git log 2>/dev/nu", "git[0,3) log[4,7) +[7,17) R[8,10)[10,17)"},
      {"cat <<EOF\nit's\nEOF\ngit ch", "git[19,22) ch[23,25) "},
      {"cat <<EOF\ngit ch", "cat[0,3) +[3,9) R[4,6)[6,9) in-document"},
  };
  for (const auto& [line, expected] : cases) {
    const auto command = parse_for_completions(line);
    // An assertion that stops the test, since the next line dereferences the result.
    ASSERT_TRUE(command) << line;
    EXPECT_EQ(show(*command), expected) << line;
  }
  EXPECT_FALSE(parse_for_completions(""));
  EXPECT_FALSE(parse_for_completions("   "));
}

TEST(CommandAtCursorTest, InnermostCommandHoldingTheOffset) {
  const auto at = [](std::string_view line, uint64_t offset) -> std::string {
    // The command comes back by value, so it outlives the temporary list it was found in.
    const auto found = command_at_cursor(Parser(line).parse_command_list(), offset);
    return found ? show(LiteCommand::from(*found)) : "none";
  };
  EXPECT_EQ(at("a | b", 2), "a[0,1) +[1,2)");
  // The command a ends at 2 with its blank and b starts at 4, so offset 3, just behind the pipe,
  // lies in neither.
  EXPECT_EQ(at("a | b", 3), "none");
  EXPECT_EQ(at("a | b", 4), "b[4,5) ");
  EXPECT_EQ(at("a | b", 5), "b[4,5) ");
  const std::string commit = "git commit -m \"$(date)\"";
  EXPECT_EQ(at(commit, 18), "date[17,21) ");
  // The word keeps the span of the substitution without its quotes, [15,22), so the trailing span
  // [22,23) is the closing quote.
  EXPECT_EQ(at(commit, 6), "git[0,3) commit[4,10) -m[11,13) $(...)[15,22) +[22,23)");
  // The offset is inside date, but the word has two pieces, x and the substitution, and such words
  // are not searched.
  EXPECT_EQ(at("echo x$(date)", 9), "echo[0,4) x$(...)[5,13) ");
}

}  // namespace
}  // namespace vorn::completion
