#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/parser/command.h"
#include "app/completion/parser/parser_input.h"
#include "app/completion/parser/token.h"

namespace vorn::completion {

// Groups and substitutions nest at most this deep; deeper openings are taken as literal text
// (or skipped, for groups), so a pasted line of brackets cannot exhaust the stack.
inline constexpr size_t kMaxParseNesting = 256;

// A lenient parser of command lines into simple commands: it reports no errors, open quotes
// and substitutions run to the end of the line, and operators only end commands.
class Parser {
 public:
  explicit Parser(std::string_view line) : input_(line) {}

  std::vector<SpannedCommand> parse_command_list(std::optional<Token> terminator = std::nullopt);

  // The line ends inside the body of a here-document.
  bool ends_in_here_document() const { return ends_in_here_document_; }

 private:
  class PartBuilder;
  // A here-document whose body starts after the line that opened it.
  struct PendingHereDocument {
    std::string delimiter;
    // "<<-": tabs before the closing delimiter are allowed.
    bool strip_tabs = false;
  };

  Parser(ParserInput input, size_t depth) : input_(std::move(input)), depth_(depth) {}

  SpannedCommand parse_command();
  SpannedPart parse_word();
  base::Spanned<Redirection> parse_redirection();
  // The bodies opened on the line that just ended are text, not commands.
  void skip_here_document_bodies();
  SpannedPart parse_single_quoted();
  SpannedPart parse_double_quoted();
  // A backtick or "$(" substitution, or, past the nesting bound or for a plain "$", its text.
  // "${...}" is text of the word too.
  void parse_substitution(PartBuilder& builder);
  SpannedPart parse_dollar_subshell();
  SpannedPart parse_backticked_subshell();
  bool at_nesting_bound() const { return depth_ >= kMaxParseNesting; }

  ParserInput input_;
  size_t depth_ = 0;
  std::vector<PendingHereDocument> here_documents_;
  bool ends_in_here_document_ = false;
};

}  // namespace vorn::completion
