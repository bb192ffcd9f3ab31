#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "app/completion/parser/token.h"
#include "base/span.h"

namespace vorn::completion {

// Splits a command line into tokens. Total: every byte lies in exactly one token, in order.
// Quotes and backslashes are only marked; the parser gives them their meaning.
class Lexer {
 public:
  explicit Lexer(std::string_view input) : input_(input) {}

  std::optional<SpannedToken> next();

 private:
  struct WordChar {
    base::Span span;
  };
  struct Escape {
    base::Span span;
    std::optional<SpannedToken> escaped;
  };
  using Classified = std::variant<SpannedToken, WordChar, Escape>;

  std::optional<std::pair<base::Span, char32_t>> peek(size_t offset) const;
  std::optional<std::pair<base::Span, char32_t>> step();
  std::optional<Classified> classify_next();
  std::optional<SpannedToken> read_token();

  std::string_view input_;
  size_t offset_ = 0;
  std::optional<Classified> pending_;
  // The last token handed out ends where a word may begin.
  bool at_word_start_ = true;
  // The token held back in `pending_` is the character a backslash escapes.
  bool next_is_escaped_ = false;
};

}  // namespace vorn::completion
