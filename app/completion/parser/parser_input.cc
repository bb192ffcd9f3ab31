/*
 * Buffers up to two tokens between the token source and the parser. lookahead_ holds the next
 * token once peekpeek() has been called, and peeked_ then holds the one after it; otherwise
 * peeked_ is the next token. Only next() moves position_, so looking ahead never changes where a
 * span starts.
 */
#include "app/completion/parser/parser_input.h"

namespace vorn::completion {

std::optional<SpannedToken> ParserInput::read_source() {
  if (auto* lexer = std::get_if<Lexer>(&source_)) return lexer->next();
  auto& list = std::get<TokenList>(source_);
  if (list.next >= list.tokens.size()) return std::nullopt;
  return list.tokens[list.next++];
}

const std::optional<SpannedToken> ParserInput::fill_peeked() {
  if (std::holds_alternative<NotRead>(peeked_)) {
    auto token = read_source();
    if (token) {
      peeked_ = *token;
    } else {
      // Remembers the end, so the source is not read again after it.
      peeked_ = Ended{};
    }
  }
  if (auto* token = std::get_if<SpannedToken>(&peeked_)) return *token;
  return std::nullopt;
}

std::optional<SpannedToken> ParserInput::peek() {
  if (lookahead_) return lookahead_;
  return fill_peeked();
}

std::optional<SpannedToken> ParserInput::next() {
  std::optional<SpannedToken> token;
  if (lookahead_) {
    token = std::exchange(lookahead_, std::nullopt);
  } else {
    token = fill_peeked();
    if (token) peeked_ = NotRead{};
  }
  if (token) position_ = token->span.end;
  return token;
}

std::optional<SpannedToken> ParserInput::peekpeek() {
  if (!lookahead_) {
    lookahead_ = fill_peeked();
    if (!lookahead_) return std::nullopt;
    // The token has moved to lookahead_, which frees this slot for the second one.
    peeked_ = NotRead{};
  }
  return fill_peeked();
}

ParserInput ParserInput::until_backtick() {
  const uint64_t start = position_;
  std::vector<SpannedToken> collected;
  while (true) {
    auto token = peek();
    if (!token || token->item.kind == TokenKind::Backtick) break;
    collected.push_back(*next());
  }
  // Starting at the current position keeps spans right even when nothing was collected.
  return ParserInput(std::move(collected), start);
}

}  // namespace vorn::completion
