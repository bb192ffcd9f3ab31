/*
 * Turns the token stream of a line into a flat list of simple commands by recursive descent.
 * parse_command_list() skips separators and hands the rest to parse_command(), which collects
 * words and redirections until a token that ends the command. Words are built by PartBuilder, and
 * substitutions inside them lead back to parse_command_list(), with depth_ bounding the recursion.
 * Methods peek before they take a token, so a closing token is left for the caller. Here-documents
 * are noted when their operator is read and skipped at the next newline.
 */
#include "app/completion/parser/parser.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vorn::completion {
namespace {

using base::Span;

// Braces count too, since parse_command_list() reads them as groups. Those of "${HOME}" are taken
// as text by parse_substitution() before this is asked.
bool ends_command(TokenKind kind) {
  return separates_commands(kind) || kind == TokenKind::OpenBrace || kind == TokenKind::CloseBrace;
}

bool is_kind(const std::optional<SpannedToken>& token, TokenKind kind) {
  return token && token->item.kind == kind;
}

bool ends_word(TokenKind kind) {
  return kind == TokenKind::Whitespace || kind == TokenKind::Redirect || ends_command(kind);
}

// "<<" and "<<-" open a here-document; "<<<" gives a word as input.
std::optional<bool> here_document_strips_tabs(std::string_view op) {
  // Drops a descriptor number, so "2<<" is read as "<<". The minimum covers a search that finds
  // nothing and returns npos.
  op.remove_prefix(std::min(op.find_first_not_of("0123456789"), op.size()));
  if (op == "<<") return false;
  if (op == "<<-") return true;
  return std::nullopt;
}

}  // namespace

// Gathers the pieces of one word.
class Parser::PartBuilder {
 public:
  explicit PartBuilder(uint64_t start) : start_(start), literal_start_(start) {}

  void append(std::string_view text) { literal_ += text; }

  void add_part(SpannedPart part) {
    // Text gathered so far must go in before the new part to keep the pieces in order. A
    // moved-from string has no specified content, hence the clear().
    if (!literal_.empty()) {
      parts_.push_back({{literal_start_, part.span.start}, {Literal{std::move(literal_)}}});
      literal_.clear();
    }
    literal_start_ = part.span.end;
    // Nested pieces are spliced in, so a Concatenation built here has no other directly inside it.
    // Code that looks for an open substitution at the end of a word needs to check only the last
    // piece.
    if (auto* concatenation = std::get_if<Concatenation>(&part.item.value)) {
      for (SpannedPart& piece : concatenation->parts) parts_.push_back(std::move(piece));
    } else {
      parts_.push_back(std::move(part));
    }
  }

  SpannedPart complete(uint64_t end) && {
    if (!literal_.empty()) {
      parts_.push_back({{literal_start_, end}, {Literal{std::move(literal_)}}});
    }
    if (parts_.empty()) return {{start_, end}, {Literal{}}};
    // A sole part keeps its own span, so a quoted "$(date)" is a substitution whose span leaves
    // out the quotes.
    if (parts_.size() == 1) return std::move(parts_.front());
    return {{start_, end}, {Concatenation{std::move(parts_)}}};
  }

 private:
  uint64_t start_;
  std::string literal_;
  uint64_t literal_start_;
  std::vector<SpannedPart> parts_;
};

std::vector<SpannedCommand> Parser::parse_command_list(std::optional<Token> terminator) {
  std::vector<SpannedCommand> commands;
  while (true) {
    while (is_kind(input_.peek(), TokenKind::Whitespace)) input_.next();
    const auto token = input_.peek();
    if (!token) return commands;
    // Must come before the switch, which would swallow the closer. It is left unread: after a
    // group the outer loop skips it, and after "$(" parse_dollar_subshell() takes it to learn
    // whether the substitution was closed.
    if (terminator && token->item == *terminator) return commands;
    switch (token->item.kind) {
      case TokenKind::OpenParen:
      case TokenKind::OpenBrace: {
        input_.next();
        // At the bound just the opening is dropped, and what follows is read as part of the
        // current list.
        if (at_nesting_bound()) break;
        const bool paren = token->item.kind == TokenKind::OpenParen;
        const Token closer{paren ? TokenKind::CloseParen : TokenKind::CloseBrace,
                           paren ? ")" : "}"};
        ++depth_;
        auto group = parse_command_list(closer);
        --depth_;
        // Groups leave no trace in the result, so the last command of "(git ch" is found like that
        // of "git ch".
        for (SpannedCommand& command : group) commands.push_back(std::move(command));
        break;
      }
      // Stray closers are skipped like separators. parse_command() stops at these tokens without
      // taking them, so the loop would not get past them otherwise.
      case TokenKind::CloseParen:
      case TokenKind::CloseBrace:
      case TokenKind::Pipe:
      case TokenKind::Or:
      case TokenKind::Ampersand:
      case TokenKind::And:
      case TokenKind::Semicolon:
        input_.next();
        break;
      case TokenKind::Newline:
        input_.next();
        // A body starts only after the newline, so the rest of the line that opened it is still
        // parsed as commands.
        skip_here_document_bodies();
        break;
      default:
        commands.push_back(parse_command());
        break;
    }
  }
}

SpannedCommand Parser::parse_command() {
  // Peeking does not move the position, and the caller has already taken the blanks, so this is
  // the start of the first token.
  const uint64_t start = input_.position();
  Command command;
  while (true) {
    while (is_kind(input_.peek(), TokenKind::Whitespace)) input_.next();
    const auto token = input_.peek();
    if (!token || ends_command(token->item.kind)) break;
    if (token->item.kind == TokenKind::Redirect) {
      command.redirections.push_back(parse_redirection());
    } else {
      command.parts.push_back(parse_word());
    }
  }
  // Blanks after the last word have been taken by now and belong to the span: "git " gives 0..4,
  // from which LiteCommand derives its trailing white space.
  return {{start, input_.position()}, std::move(command)};
}

base::Spanned<Redirection> Parser::parse_redirection() {
  const SpannedToken op = *input_.next();
  Redirection redirection{op.span, std::nullopt};
  while (is_kind(input_.peek(), TokenKind::Whitespace)) input_.next();
  const auto token = input_.peek();
  // A token that ends a word here means that no target is typed yet, as in "git log > " or "a > |
  // b".
  if (token && !ends_word(token->item.kind)) redirection.target = parse_word();
  if (redirection.target) {
    if (const auto strip_tabs = here_document_strips_tabs(op.item.text)) {
      here_documents_.push_back({part_text(redirection.target->item), *strip_tabs});
    }
  }
  // Ends at the operator when there is no target, although blanks behind it have been taken.
  const uint64_t end = redirection.target ? redirection.target->span.end : op.span.end;
  return {{op.span.start, end}, std::move(redirection)};
}

void Parser::skip_here_document_bodies() {
  // The exchange empties the list, so a later newline does not skip the same documents again.
  // Bodies are read in the order in which their operators stood.
  for (const PendingHereDocument& document : std::exchange(here_documents_, {})) {
    while (true) {
      std::string line;
      bool line_ended = false;
      // The line is put together again from token texts, so quotes and operators in a body have no
      // effect: "it's" opens no quote.
      while (const auto token = input_.next()) {
        if (token->item.kind == TokenKind::Newline) {
          line_ended = true;
          break;
        }
        line += token->item.text;
      }
      std::string_view text = line;
      if (document.strip_tabs) {
        text.remove_prefix(std::min(text.find_first_not_of('\t'), text.size()));
      }
      // Tested before the check for the end of input, so a delimiter on the last line closes the
      // document even without a newline.
      if (text == document.delimiter) break;
      // The input is used up, so documents still waiting have no body to read either.
      if (!line_ended) {
        ends_in_here_document_ = true;
        return;
      }
    }
  }
}

SpannedPart Parser::parse_word() {
  PartBuilder builder(input_.position());
  while (true) {
    const auto token = input_.peek();
    if (!token || ends_word(token->item.kind)) break;
    switch (token->item.kind) {
      case TokenKind::Word:
        input_.next();
        builder.append(token->item.text);
        break;
      case TokenKind::Backtick:
      case TokenKind::Dollar:
        parse_substitution(builder);
        break;
      case TokenKind::SingleQuote:
        builder.add_part(parse_single_quoted());
        break;
      case TokenKind::DoubleQuote:
        builder.add_part(parse_double_quoted());
        break;
      default: {  // Backslash
        input_.next();
        // The lexer makes one character after a backslash a token of its own, so only that much is
        // escaped. An escaped newline joins two lines and adds nothing to the word.
        const auto escaped = input_.next();
        if (!escaped) {
          builder.append("\\");
        } else if (escaped->item.kind != TokenKind::Newline) {
          builder.append(escaped->item.text);
        }
        break;
      }
    }
  }
  return std::move(builder).complete(input_.position());
}

SpannedPart Parser::parse_single_quoted() {
  const uint64_t start = input_.position();
  input_.next();
  std::string text;
  // Backslashes and blanks are plain text here. Without a closing quote the loop ends with the
  // input.
  while (const auto token = input_.next()) {
    if (token->item.kind == TokenKind::SingleQuote) break;
    text += token->item.text;
  }
  return {{start, input_.position()}, {Literal{std::move(text)}}};
}

SpannedPart Parser::parse_double_quoted() {
  PartBuilder builder(input_.position());
  input_.next();
  while (true) {
    const auto token = input_.peek();
    if (!token) break;
    const TokenKind kind = token->item.kind;
    if (kind == TokenKind::DoubleQuote) {
      input_.next();
      break;
    }
    if (kind == TokenKind::Backtick || kind == TokenKind::Dollar) {
      parse_substitution(builder);
    } else if (kind == TokenKind::Backslash) {
      input_.next();
      const auto escaped = input_.next();
      if (!escaped) {
        builder.append("\\");
      } else {
        // Inside double quotes a backslash escapes only these kinds: \$ gives "$", while \n keeps
        // both characters.
        switch (escaped->item.kind) {
          case TokenKind::Newline:
            break;
          case TokenKind::Backtick:
          case TokenKind::Dollar:
          case TokenKind::DoubleQuote:
          case TokenKind::Backslash:
            builder.append(escaped->item.text);
            break;
          default:
            builder.append("\\");
            builder.append(escaped->item.text);
            break;
        }
      }
    } else {
      input_.next();
      builder.append(token->item.text);
    }
  }
  return std::move(builder).complete(input_.position());
}

void Parser::parse_substitution(PartBuilder& builder) {
  // Callers have peeked a backtick or a dollar, so anything but a backtick is a dollar.
  const bool backtick = is_kind(input_.peek(), TokenKind::Backtick);
  if (!backtick) {
    const auto after = input_.peekpeek();
    if (is_kind(after, TokenKind::OpenBrace)) {
      // "${HOME}/Doc" is one word, up to the matching brace or the end of the line.
      size_t open = 0;
      while (const auto token = input_.next()) {
        builder.append(token->item.text);
        if (token->item.kind == TokenKind::OpenBrace) ++open;
        // The first token after the dollar is the opening brace, so the count is at least one
        // before a closing brace can lower it.
        if (token->item.kind == TokenKind::CloseBrace && --open == 0) break;
      }
      return;
    }
    // Only the "$" is taken, and the name in "$HOME" follows as an ordinary word token of the same
    // word.
    if (!is_kind(after, TokenKind::OpenParen)) {
      input_.next();
      builder.append("$");
      return;
    }
  }
  // Takes the opening as text, one token for a backtick and two for "$(", so the parser moves on
  // without recursing.
  if (at_nesting_bound()) {
    input_.next();
    if (!backtick) input_.next();
    builder.append(backtick ? "`" : "$(");
    return;
  }
  builder.add_part(backtick ? parse_backticked_subshell() : parse_dollar_subshell());
}

SpannedPart Parser::parse_dollar_subshell() {
  const uint64_t start = input_.position();
  input_.next();
  input_.next();
  ++depth_;
  auto commands = parse_command_list(Token{TokenKind::CloseParen, ")"});
  --depth_;
  // The list stops either before ")" or at the end of the input, so getting a token here means
  // that the substitution is closed.
  const bool closed = input_.next().has_value();
  const Span span{start, input_.position()};
  if (closed) return {span, {Subshell{std::move(commands)}}};
  return {span, {UnclosedSubshell{std::move(commands)}}};
}

SpannedPart Parser::parse_backticked_subshell() {
  const uint64_t start = input_.position();
  input_.next();
  // The inner parser gets the tokens with their spans in the whole line, so its commands need no
  // shifting: in "echo `git ch" git stands at 6..9. It starts one level deeper, which keeps the
  // nesting bound in force across parsers.
  Parser inner(input_.until_backtick(), depth_ + 1);
  auto commands = inner.parse_command_list();
  const bool closed = input_.next().has_value();
  const Span span{start, input_.position()};
  if (closed) return {span, {Subshell{std::move(commands)}}};
  return {span, {UnclosedSubshell{std::move(commands)}}};
}

}  // namespace vorn::completion
