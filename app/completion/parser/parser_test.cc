/*
 * Checks the command-line parser by turning its result into one compact string and comparing that
 * with an expected one. `parse` runs the parser over a line and hands the commands to `show`,
 * whose two overloads call each other, because a word can hold a substitution that holds commands
 * again. Spans print as half-open offsets into the line, so a case fixes both the text of a word
 * and its place. The later tests look at `LiteCommand`, a flatter form of a command, and at input
 * nested far deeper than the parser follows.
 */
#include "app/completion/parser/parser.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/completion/parser/lite_command.h"

namespace vorn::completion {
namespace {

// Declared ahead because the overload for a part calls this one for the commands inside a
// substitution.
std::string show(const std::vector<SpannedCommand>& commands);

// Quotes mark literal text, `$(` a substitution and `cat(` a word joined from several pieces, each
// followed by its span. For example `echo $(git)x` has the second word
// `cat($({'git'[7,10)}[7,10))[5,11) 'x'[11,12))[5,12)`.
std::string show(const SpannedPart& part) {
  const auto span = fmt::format("[{},{})", part.span.start, part.span.end);
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // `value` is a const reference, so its type has to be decayed before it can equal one of
        // the alternatives.
        if constexpr (std::is_same_v<T, Literal>) {
          return fmt::format("'{}'{}", value.text, span);
        } else if constexpr (std::is_same_v<T, Subshell>) {
          return fmt::format("$({}){}", show(value.commands), span);
        } else if constexpr (std::is_same_v<T, UnclosedSubshell>) {
          // The ellipsis stands where the closing parenthesis would be, which keeps an unfinished
          // substitution distinct from a finished one in the expected strings.
          return fmt::format("$({}…{}", show(value.commands), span);
        } else {
          std::vector<std::string> pieces;
          for (const auto& piece : value.parts) pieces.push_back(show(piece));
          return fmt::format("cat({}){}", fmt::join(pieces, " "), span);
        }
      },
      part.item.value);
}

std::string show(const std::vector<SpannedCommand>& commands) {
  std::vector<std::string> shown;
  for (const SpannedCommand& command : commands) {
    std::vector<std::string> words;
    for (const auto& word : command.item.parts) words.push_back(show(word));
    // Redirections print after all the words, wherever they stood in the line: `make &>f x` shows
    // `'x'[9,10)` before `R[5,7)`. A missing target prints as nothing, as in `git log > `.
    for (const auto& redirection : command.item.redirections) {
      const base::Span op = redirection.item.operator_span;
      const auto& target = redirection.item.target;
      words.push_back(fmt::format("R[{},{}){}", op.start, op.end, target ? show(*target) : ""));
    }
    // In the format string the doubled braces are literal ones around the words, and the middle
    // pair is the placeholder.
    shown.push_back(
        fmt::format("{{{}}}[{},{})", fmt::join(words, " "), command.span.start, command.span.end));
  }
  return fmt::format("{}", fmt::join(shown, "; "));
}

std::string parse(std::string_view line) { return show(Parser(line).parse_command_list()); }

struct ParseCase {
  std::string line;
  std::string commands;
};

// A command's span takes in the white space after its last word but not the space before its
// first: in `a | b && c; d` the first command is [0,2) and the second [4,6). A quoted word's span
// includes its quotes, and an escaped newline leaves the text but still counts in the span, so
// `ab` covers [5,9).
TEST(ParserTest, CommandsWordsAndSpans) {
  const std::vector<ParseCase> cases = {
      {"", ""},
      {"    ", ""},
      {"git checkout ma", "{'git'[0,3) 'checkout'[4,12) 'ma'[13,15)}[0,15)"},
      {"git ", "{'git'[0,3)}[0,4)"},
      {"a | b && c; d", "{'a'[0,1)}[0,2); {'b'[4,5)}[4,6); {'c'[9,10)}[9,10); {'d'[12,13)}[12,13)"},
      {"git | ", "{'git'[0,3)}[0,4)"},
      {"echo \"a b\" 'c d'", "{'echo'[0,4) 'a b'[5,10) 'c d'[11,16)}[0,16)"},
      {"a\"b\"c", "{cat('a'[0,1) 'b'[1,4) 'c'[4,5))[0,5)}[0,5)"},
      {"echo \"it's", "{'echo'[0,4) 'it's'[5,10)}[0,10)"},
      {"echo $(git ch", "{'echo'[0,4) $({'git'[7,10) 'ch'[11,13)}[7,13)…[5,13)}[0,13)"},
      {"echo $(git)x", "{'echo'[0,4) cat($({'git'[7,10)}[7,10))[5,11) 'x'[11,12))[5,12)}[0,12)"},
      {"echo $HOME", "{'echo'[0,4) '$HOME'[5,10)}[0,10)"},
      {"(cd a; ls) | wc", "{'cd'[1,3) 'a'[4,5)}[1,5); {'ls'[7,9)}[7,9); {'wc'[13,15)}[13,15)"},
      {"echo $( (a) ) b", "{'echo'[0,4) $({'a'[9,10)}[9,10))[5,11)}[0,12); {'b'[14,15)}[14,15)"},
      {"echo a\\\nb", "{'echo'[0,4) 'ab'[5,9)}[0,9)"},
      {"a\\;b", "{'a;b'[0,4)}[0,4)"},
      {"echo \"a\\\"b\"", "{'echo'[0,4) 'a\"b'[5,11)}[0,11)"},
      {"\"a\\nb\"", "{'a\\nb'[0,6)}[0,6)"},
      {"echo 'a\\'", "{'echo'[0,4) 'a\\'[5,9)}[0,9)"},
      {"echo \"$(a)\"", "{'echo'[0,4) $({'a'[8,9)}[8,9))[6,10)}[0,11)"},
      {"echo \"\"", "{'echo'[0,4) ''[5,7)}[0,7)"},
      {"a) b }", "{'a'[0,1)}[0,1); {'b'[3,4)}[3,5)"},
      {"echo `git ch", "{'echo'[0,4) $({'git'[6,9) 'ch'[10,12)}[6,12)…[5,12)}[0,12)"},
      // A backslash does not keep a backtick from closing the substitution.
      {"`a\\`b`", "{cat($({'a\\'[1,3)}[1,3))[0,4) 'b'[4,5) $(…[5,6))[0,6)}[0,6)"},
      {"\"\\$x\\`\\\\\\q\"", "{'$x`\\\\q'[0,11)}[0,11)"},
      {"a\\", "{'a\\'[0,2)}[0,2)"},
      // Every separator, a newline and a brace open a new command.
      {"a&&b||c&d\ne{f",
       "{'a'[0,1)}[0,1); {'b'[3,4)}[3,4); {'c'[6,7)}[6,7); {'d'[8,9)}[8,9); "
       "{'e'[10,11)}[10,11); {'f'[12,13)}[12,13)"},
  };
  // EXPECT lets the remaining cases run after a mismatch, and the line is printed to tell which
  // one failed.
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parse(c.line), c.commands) << c.line;
  }
}

// What the shell that runs the line takes as one command and one word.
TEST(ParserTest, RedirectionsParametersAndHereDocumentsAsTheShellReadsThem) {
  // The span after `R` covers the operator with its descriptor number, so `2>&1` gives [3,6) and
  // the target `1` [6,7). For here-documents the offset of the next command proves how much was
  // skipped: in the first case the body and its delimiter line fill 10 to 20, and `ls` starts at
  // 21. The unpaired quote and parenthesis in that body open nothing.
  const std::vector<ParseCase> cases = {
      // Redirections belong to their command and are not its words.
      {"ls 2>&1 | wc", "{'ls'[0,2) R[3,6)'1'[6,7)}[0,8); {'wc'[10,12)}[10,12)"},
      {"make &>f x", "{'make'[0,4) 'x'[9,10) R[5,7)'f'[7,8)}[0,10)"},
      {"exec 3>&-", "{'exec'[0,4) R[5,8)'-'[8,9)}[0,9)"},
      {"git log > ", "{'git'[0,3) 'log'[4,7) R[8,9)}[0,10)"},
      {"cat <\"my file\"", "{'cat'[0,3) R[4,5)'my file'[5,14)}[0,14)"},
      {">out", "{R[0,1)'out'[1,4)}[0,4)"},
      {"a>b", "{'a'[0,1) R[1,2)'b'[2,3)}[0,3)"},
      {"echo \"a>b\" \\>c", "{'echo'[0,4) 'a>b'[5,10) '>c'[11,14)}[0,14)"},
      // A parameter in braces is part of its word.
      {"ls ${HOME}/Doc", "{'ls'[0,2) '${HOME}/Doc'[3,14)}[0,14)"},
      {"echo ${a:-${b}}x y", "{'echo'[0,4) '${a:-${b}}x'[5,16) 'y'[17,18)}[0,18)"},
      {"echo ${HO", "{'echo'[0,4) '${HO'[5,9)}[0,9)"},
      // A here-document's body is text, up to its delimiter line.
      {"cat <<EOF\nit's (\nEOF\nls", "{'cat'[0,3) R[4,6)'EOF'[6,9)}[0,9); {'ls'[21,23)}[21,23)"},
      {"cat <<-'X' | wc\n\tgit x\n\tX\nls",
       "{'cat'[0,3) R[4,7)'X'[7,10)}[0,11); {'wc'[13,15)}[13,15); {'ls'[26,28)}[26,28)"},
      {"a <<A <<B\n1\nA\n2\nB\nc",
       "{'a'[0,1) R[2,4)'A'[4,5) R[6,8)'B'[8,9)}[0,9); {'c'[18,19)}[18,19)"},
      {"cat <<EOF\ngit ch", "{'cat'[0,3) R[4,6)'EOF'[6,9)}[0,9)"},
      // A here-string is a word of input, not a document.
      {"cat <<<x\nls", "{'cat'[0,3) R[4,7)'x'[7,8)}[0,8); {'ls'[9,11)}[9,11)"},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parse(c.line), c.commands) << c.line;
  }
}

TEST(ParserTest, LiteCommandWordsAndTrailingWhitespace) {
  // Takes the last command of the line, so a line passed here must hold at least one: `back()` on
  // an empty list is undefined.
  const auto lite = [](std::string_view line) {
    return LiteCommand::from(Parser(line).parse_command_list().back());
  };
  const LiteCommand git = lite("git ");
  // ASSERT stops the test here, since the next line indexes the first part.
  ASSERT_EQ(git.parts.size(), 1u);
  EXPECT_EQ(git.parts[0].item, "git");
  EXPECT_EQ(git.post_whitespace, (base::Span{3, 4}));
  EXPECT_EQ(git.span(), (base::Span{0, 4}));

  const LiteCommand subst = lite("echo $(git)x");
  ASSERT_EQ(subst.parts.size(), 2u);
  // The commands inside a substitution are reduced to `$(...)`, while text attached to it stays in
  // the same part.
  EXPECT_EQ(subst.parts[1].item, "$(...)x");
  EXPECT_FALSE(subst.post_whitespace);

  EXPECT_EQ(lite("echo \"$(a)\"").post_whitespace, (base::Span{10, 11}));
  EXPECT_EQ(LiteCommand{}.span(), (base::Span{0, 0}));
  EXPECT_EQ(debug_form(git), "LiteCommand { parts: [\"git\" 0..3], post_whitespace: Some(3..4) }");
}

// Past the nesting bound openings are literal text or skipped: no deep recursion, no crash.
TEST(ParserTest, DeepNestingStaysBounded) {
  const std::string parens(100'000, '(');
  // A parenthesis separates commands and makes no word, so a line of nothing else yields no
  // command.
  EXPECT_EQ(parse(parens), "");
  std::string substitutions;
  for (int i = 0; i < 100'000; ++i) substitutions += "$(";
  // The joined string is a temporary that lives only to the end of this statement; afterwards only
  // the number of commands is read.
  const auto commands = Parser(substitutions + "x").parse_command_list();
  ASSERT_EQ(commands.size(), 1u);
  const std::string deep_backticks = "echo " + std::string(300, '(') + "a`b";
  // Thirteen characters are exactly `{'echo'[0,4)}`, which leaves the command's own span and
  // whatever follows it out of the comparison.
  EXPECT_EQ(parse(deep_backticks).substr(0, 13), "{'echo'[0,4)}");

  // Just inside the bound a substitution is still a substitution; just past it, literal text.
  std::string at_bound;
  for (size_t i = 0; i < kMaxParseNesting; ++i) at_bound += "$(";
  const std::string shown = parse(at_bound + "$(x");
  // `show` puts quotes around literal text only, so finding `$(x` between quotes proves that the
  // opening past the bound was not taken as a substitution.
  EXPECT_NE(shown.find("'$(x'"), std::string::npos);
}

}  // namespace
}  // namespace vorn::completion
