#include "app/completion/parser/lexer.h"

#include <algorithm>
#include <array>

#include "app/completion/text/unicode_text.h"

namespace vorn::completion {
namespace {

using base::Span;

// Not `Span::slice`: a stray byte that is not UTF-8 is a token of its own, on no boundary.
std::string_view text_of(std::string_view input, Span span) {
  return input.substr(span.start, span.end - span.start);
}

// Where the shell splits words: a no-break space or another Unicode space pasted into a line is
// part of a word to bash, zsh and fish.
bool is_blank(char32_t c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// The redirection operator that starts `text`, longest first; none for "<(" and ">(", which
// begin process substitutions.
std::string_view redirection_operator(std::string_view text) {
  static constexpr std::array<std::string_view, 12> kOperators = {
      "&>>", "&>", "<<<", "<<-", "<<", "<&", "<>", ">>", ">|", ">&", "<", ">"};
  const auto found =
      std::ranges::find_if(kOperators, [&](std::string_view op) { return text.starts_with(op); });
  if (found == kOperators.end()) return {};
  if (found->size() == 1 && text.size() > 1 && text[1] == '(') return {};
  return *found;
}

bool is_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// After these a word begins, so digits right before a redirection name a descriptor. After a
// redirection they are its target.
bool begins_word_after(TokenKind kind) {
  return kind == TokenKind::Whitespace || separates_commands(kind);
}

std::optional<TokenKind> single_character_operator(char32_t c) {
  switch (c) {
    case '\n':
      return TokenKind::Newline;
    case '"':
      return TokenKind::DoubleQuote;
    case '$':
      return TokenKind::Dollar;
    case '\'':
      return TokenKind::SingleQuote;
    case '(':
      return TokenKind::OpenParen;
    case ')':
      return TokenKind::CloseParen;
    case ';':
      return TokenKind::Semicolon;
    case '`':
      return TokenKind::Backtick;
    case '{':
      return TokenKind::OpenBrace;
    case '}':
      return TokenKind::CloseBrace;
    default:
      return std::nullopt;
  }
}

// The token a character makes when it stands alone, as it does after a backslash.
SpannedToken lone_character_token(std::string_view input, Span span, char32_t c) {
  const std::string_view text = text_of(input, span);
  if (auto kind = single_character_operator(c)) return {span, {*kind, text}};
  switch (c) {
    case '&':
      return {span, {TokenKind::Ampersand, text}};
    case '|':
      return {span, {TokenKind::Pipe, text}};
    case '\\':
      return {span, {TokenKind::Backslash, text}};
    default:
      break;
  }
  if (is_blank(c)) return {span, {TokenKind::Whitespace, text}};
  return {span, {TokenKind::Word, text}};
}

}  // namespace

std::optional<std::pair<Span, char32_t>> Lexer::peek(size_t offset) const {
  if (offset >= input_.size()) return std::nullopt;
  const DecodedChar d = decode_utf8_at(input_, offset);
  return std::pair{Span{offset, offset + d.length}, d.c};
}

std::optional<std::pair<Span, char32_t>> Lexer::step() {
  auto next = peek(offset_);
  if (next) offset_ = next->first.end;
  return next;
}

std::optional<Lexer::Classified> Lexer::classify_next() {
  if (pending_) return std::exchange(pending_, std::nullopt);
  const auto stepped = step();
  if (!stepped) return std::nullopt;
  const auto [s, c] = *stepped;
  if (auto kind = single_character_operator(c)) {
    return SpannedToken{s, {*kind, text_of(input_, s)}};
  }
  if (c == '&' || c == '<' || c == '>') {
    const std::string_view op = redirection_operator(input_.substr(s.start));
    if (!op.empty()) {
      offset_ = s.start + op.size();
      const Span span{s.start, offset_};
      return SpannedToken{span, {TokenKind::Redirect, text_of(input_, span)}};
    }
  }
  if (c == '&' || c == '|') {
    const auto following = peek(offset_);
    if (following && following->second == c) {
      step();
      const Span both = s.until(following->first);
      return SpannedToken{both, {c == '&' ? TokenKind::And : TokenKind::Or, text_of(input_, both)}};
    }
    return SpannedToken{s, {c == '&' ? TokenKind::Ampersand : TokenKind::Pipe, text_of(input_, s)}};
  }
  if (c == '\\') {
    const auto escaped = step();
    if (!escaped) return Escape{s, std::nullopt};
    return Escape{s, lone_character_token(input_, escaped->first, escaped->second)};
  }
  if (is_blank(c)) {
    Span run = s;
    while (true) {
      const auto following = peek(offset_);
      if (!following || !is_blank(following->second)) break;
      step();
      run = run.until(following->first);
    }
    return SpannedToken{run, {TokenKind::Whitespace, text_of(input_, run)}};
  }
  return WordChar{s};
}

std::optional<SpannedToken> Lexer::next() {
  // An escaped character is part of a word, whatever it is.
  const bool escaped = std::exchange(next_is_escaped_, false);
  std::optional<SpannedToken> token = read_token();
  if (token) at_word_start_ = !escaped && begins_word_after(token->item.kind);
  return token;
}

std::optional<SpannedToken> Lexer::read_token() {
  auto classified = classify_next();
  if (!classified) return std::nullopt;
  if (auto* token = std::get_if<SpannedToken>(&*classified)) return *token;
  if (auto* escape = std::get_if<Escape>(&*classified)) {
    if (escape->escaped) {
      pending_ = *escape->escaped;
      next_is_escaped_ = true;
    }
    return SpannedToken{escape->span, {TokenKind::Backslash, text_of(input_, escape->span)}};
  }
  Span word = std::get<WordChar>(*classified).span;
  while (true) {
    auto further = classify_next();
    if (further) {
      if (auto* more = std::get_if<WordChar>(&*further)) {
        word = word.until(more->span);
        continue;
      }
    }
    pending_ = std::move(further);
    break;
  }
  // "2>" names the descriptor it redirects; "a2>" and "\"a\"2>" do not.
  const auto* redirect = pending_ ? std::get_if<SpannedToken>(&*pending_) : nullptr;
  if (redirect != nullptr && redirect->item.kind == TokenKind::Redirect && at_word_start_ &&
      is_digits(text_of(input_, word))) {
    const Span both = word.until(redirect->span);
    pending_.reset();
    return SpannedToken{both, {TokenKind::Redirect, text_of(input_, both)}};
  }
  return SpannedToken{word, {TokenKind::Word, text_of(input_, word)}};
}

}  // namespace vorn::completion
