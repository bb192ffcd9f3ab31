/*
 * Checks how Lexer cuts a command line into tokens, through text forms that are easy to compare.
 * The first test runs a table of lines through lex(), which drains a Lexer and prints each token
 * with its byte span. The second drops the expected tokens and checks only that the spans cover
 * the input without gaps, malformed UTF-8 included. The last one covers Token equality, on which
 * the parser relies to find a closing bracket.
 */
#include "app/completion/parser/lexer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::completion {
namespace {

// Indexed by the numeric value of TokenKind in lex(), so the order must follow the enumerators. A
// kind added or moved there without a change here would print a wrong name or read past the array.
constexpr const char* kKindNames[] = {
    "Word",       "Whitespace", "Pipe",        "Or",          "Ampersand",  "And",
    "Semicolon",  "Newline",    "Backtick",    "OpenParen",   "CloseParen", "OpenBrace",
    "CloseBrace", "Dollar",     "SingleQuote", "DoubleQuote", "Backslash",  "Redirect"};

// "Word`git`[0,3)" for words and white space, "And[1,3)" for the rest.
std::vector<std::string> lex(std::string_view line) {
  std::vector<std::string> out;
  Lexer lexer(line);
  while (auto token = lexer.next()) {
    const Token& t = token->item;
    // For the other kinds the name and the span already say what was read.
    const bool shows_text = t.kind == TokenKind::Word || t.kind == TokenKind::Whitespace;
    out.push_back(fmt::format("{}{}[{},{})", kKindNames[static_cast<int>(t.kind)],
                              shows_text ? fmt::format("`{}`", t.text) : "", token->span.start,
                              token->span.end));
  }
  return out;
}

struct LexCase {
  std::string line;
  std::vector<std::string> tokens;
};

TEST(LexerTest, TokensAndSpans) {
  // Spans count bytes, not characters: "é" takes two, so the blank after it starts at 2. Operators
  // take the longest match from the left, so "&&&" is And and then Ampersand. After a backslash
  // just one character forms the next token, as in "ab\cd", where "c" and "d" come apart; the
  // parser depends on this when it takes a single token as the escaped text.
  const std::vector<LexCase> cases = {
      {"", {}},
      {"   ", {"Whitespace`   `[0,3)"}},
      {"git  status\n",
       {"Word`git`[0,3)", "Whitespace`  `[3,5)", "Word`status`[5,11)", "Newline[11,12)"}},
      {"a&&b||c", {"Word`a`[0,1)", "And[1,3)", "Word`b`[3,4)", "Or[4,6)", "Word`c`[6,7)"}},
      {"a&&&b", {"Word`a`[0,1)", "And[1,3)", "Ampersand[3,4)", "Word`b`[4,5)"}},
      // Redirections are operators of their own, never split at "&".
      {"ls 2>&1", {"Word`ls`[0,2)", "Whitespace` `[2,3)", "Redirect[3,6)", "Word`1`[6,7)"}},
      {"make &>f", {"Word`make`[0,4)", "Whitespace` `[4,5)", "Redirect[5,7)", "Word`f`[7,8)"}},
      {"exec 3>&-", {"Word`exec`[0,4)", "Whitespace` `[4,5)", "Redirect[5,8)", "Word`-`[8,9)"}},
      {">>a 2>>b<c&>>d",
       {"Redirect[0,2)", "Word`a`[2,3)", "Whitespace` `[3,4)", "Redirect[4,7)", "Word`b`[7,8)",
        "Redirect[8,9)", "Word`c`[9,10)", "Redirect[10,13)", "Word`d`[13,14)"}},
      {"<<-x<<<y<>z>|w<&0",
       {"Redirect[0,3)", "Word`x`[3,4)", "Redirect[4,7)", "Word`y`[7,8)", "Redirect[8,10)",
        "Word`z`[10,11)", "Redirect[11,13)", "Word`w`[13,14)", "Redirect[14,16)",
        "Word`0`[16,17)"}},
      {"a&&>f", {"Word`a`[0,1)", "And[1,3)", "Redirect[3,4)", "Word`f`[4,5)"}},
      // Digits name a descriptor only where a word begins.
      {"a2>b", {"Word`a2`[0,2)", "Redirect[2,3)", "Word`b`[3,4)"}},
      {"\"a\"2>b",
       {"DoubleQuote[0,1)", "Word`a`[1,2)", "DoubleQuote[2,3)", "Word`2`[3,4)", "Redirect[4,5)",
        "Word`b`[5,6)"}},
      {"\\ 2>b",
       {"Backslash[0,1)", "Whitespace` `[1,2)", "Word`2`[2,3)", "Redirect[3,4)", "Word`b`[4,5)"}},
      {">2>b", {"Redirect[0,1)", "Word`2`[1,2)", "Redirect[2,3)", "Word`b`[3,4)"}},
      // An escaped ">" is text; "<(" and ">(" start process substitutions.
      {"\\>&", {"Backslash[0,1)", "Word`>`[1,2)", "Ampersand[2,3)"}},
      {"<(a)", {"Word`<`[0,1)", "OpenParen[1,2)", "Word`a`[2,3)", "CloseParen[3,4)"}},
      {"a\\ b", {"Word`a`[0,1)", "Backslash[1,2)", "Whitespace` `[2,3)", "Word`b`[3,4)"}},
      {"ab\\cd", {"Word`ab`[0,2)", "Backslash[2,3)", "Word`c`[3,4)", "Word`d`[4,5)"}},
      {"\\\\", {"Backslash[0,1)", "Backslash[1,2)"}},
      {"a\\", {"Word`a`[0,1)", "Backslash[1,2)"}},
      {"\\&&", {"Backslash[0,1)", "Ampersand[1,2)", "Ampersand[2,3)"}},
      {"\\|\\\n", {"Backslash[0,1)", "Pipe[1,2)", "Backslash[2,3)", "Newline[3,4)"}},
      {"é x", {"Word`é`[0,2)", "Whitespace` `[2,3)", "Word`x`[3,4)"}},
      // Only ASCII blanks split words, as in the shell: a pasted no-break space does not.
      {"a\u00a0b", {"Word`a\u00a0b`[0,4)"}},
      {"a \u3000\tb",
       {"Word`a`[0,1)", "Whitespace` `[1,2)", "Word`\u3000`[2,5)", "Whitespace`\t`[5,6)",
        "Word`b`[6,7)"}},
      {"a\v\f\r b", {"Word`a`[0,1)", "Whitespace`\v\f\r `[1,5)", "Word`b`[5,6)"}},
      {" \n ", {"Whitespace` `[0,1)", "Newline[1,2)", "Whitespace` `[2,3)"}},
      {"${HOME}", {"Dollar[0,1)", "OpenBrace[1,2)", "Word`HOME`[2,6)", "CloseBrace[6,7)"}},
      {"# note", {"Word`#`[0,1)", "Whitespace` `[1,2)", "Word`note`[2,6)"}},
      {"(a;`'\")",
       {"OpenParen[0,1)", "Word`a`[1,2)", "Semicolon[2,3)", "Backtick[3,4)", "SingleQuote[4,5)",
        "DoubleQuote[5,6)", "CloseParen[6,7)"}},
  };
  // The line is streamed into the message because a failed comparison would not otherwise tell
  // which case it belongs to.
  for (const LexCase& c : cases) {
    EXPECT_EQ(lex(c.line), c.tokens) << c.line;
  }
}

// Every byte lies in exactly one token, in order, for any input, UTF-8 or not.
TEST(LexerTest, SpansTileTheWholeLine) {
  // The bytes include stray continuation bytes, a three-byte sequence cut after two, and a lone
  // lead byte behind a backslash. The line with a NUL gives its length, as the string would
  // otherwise end at "a".
  const std::vector<std::string> lines = {"a&&&b",        "x \xff\x80y\\",        "\xe2\x82",
                                          "ok\\\xc3",     std::string("a\0b", 3), "||||| &&& ;;",
                                          "1>&2<<<&>>>&<"};
  for (const std::string& line : lines) {
    Lexer lexer(line);
    uint64_t at = 0;
    while (auto token = lexer.next()) {
      // Starting where the previous token ended rules out both gaps and overlaps.
      EXPECT_EQ(token->span.start, at) << line;
      // An empty token would leave the position where it was, so a caller could loop without
      // getting on.
      EXPECT_GT(token->span.end, token->span.start) << line;
      at = token->span.end;
    }
    EXPECT_EQ(at, line.size()) << line;
    // Asking again after the end must go on giving nothing.
    EXPECT_FALSE(lexer.next().has_value());
  }
}

TEST(LexerTest, TokenEqualityComparesTextOnlyForWordsAndWhitespace) {
  EXPECT_EQ((Token{TokenKind::Word, "a"}), (Token{TokenKind::Word, "a"}));
  EXPECT_NE((Token{TokenKind::Word, "a"}), (Token{TokenKind::Word, "b"}));
  EXPECT_NE((Token{TokenKind::Whitespace, " "}), (Token{TokenKind::Whitespace, "\t"}));
  // parse_command_list compares tokens with a terminator that it builds itself, so for a bracket
  // the kind alone decides.
  EXPECT_EQ((Token{TokenKind::CloseParen, ")"}), (Token{TokenKind::CloseParen, ""}));
  // The same text under two kinds still differs.
  EXPECT_NE((Token{TokenKind::Pipe, "|"}), (Token{TokenKind::Or, "|"}));
}

}  // namespace
}  // namespace vorn::completion
