#pragma once

#include <string_view>

#include "base/span.h"

namespace vorn::completion {

enum class TokenKind {
  Word,
  Whitespace,
  Pipe,
  Or,
  Ampersand,
  And,
  Semicolon,
  Newline,
  Backtick,
  OpenParen,
  CloseParen,
  OpenBrace,
  CloseBrace,
  Dollar,
  SingleQuote,
  DoubleQuote,
  Backslash,
  // A redirection operator with the descriptor number written before it: ">", "2>>", "&>",
  // "2>&", "<<-". Its target is the word that follows.
  Redirect,
};

// One token of a command line. `text` is its source text, a view into the line.
struct Token {
  TokenKind kind = TokenKind::Word;
  std::string_view text;

  // Only words and white space compare by their text.
  friend bool operator==(const Token& a, const Token& b) {
    if (a.kind != b.kind) return false;
    return (a.kind != TokenKind::Word && a.kind != TokenKind::Whitespace) || a.text == b.text;
  }
};

using SpannedToken = base::Spanned<Token>;

// The operators between commands, after each of which a new command may begin.
inline bool separates_commands(TokenKind kind) {
  switch (kind) {
    case TokenKind::Pipe:
    case TokenKind::Or:
    case TokenKind::Ampersand:
    case TokenKind::And:
    case TokenKind::Semicolon:
    case TokenKind::Newline:
    case TokenKind::OpenParen:
    case TokenKind::CloseParen:
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::completion
