#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "app/completion/parser/lexer.h"
#include "app/completion/parser/token.h"

namespace vorn::completion {

// The parser's token stream, over the lexer of a line or over a list of tokens (the inside of
// a backtick substitution), with two tokens of look-ahead.
class ParserInput {
 public:
  explicit ParserInput(std::string_view line) : source_(Lexer(line)) {}

  std::optional<SpannedToken> peek();
  std::optional<SpannedToken> next();
  // The token after the next one.
  std::optional<SpannedToken> peekpeek();
  // Takes the tokens up to the next backtick (not included) into an input of their own.
  ParserInput until_backtick();

  // Just past the last token handed out.
  uint64_t position() const { return position_; }

 private:
  struct TokenList {
    std::vector<SpannedToken> tokens;
    size_t next = 0;
  };
  struct NotRead {};
  struct Ended {};
  using Peeked = std::variant<NotRead, Ended, SpannedToken>;

  ParserInput(std::vector<SpannedToken> tokens, uint64_t position)
      : source_(TokenList{std::move(tokens)}), position_(position) {}

  std::optional<SpannedToken> read_source();
  const std::optional<SpannedToken> fill_peeked();

  std::variant<Lexer, TokenList> source_;
  Peeked peeked_ = NotRead{};
  std::optional<SpannedToken> lookahead_;
  uint64_t position_ = 0;
};

}  // namespace vorn::completion
