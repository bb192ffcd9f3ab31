#pragma once

#include <cstddef>
#include <optional>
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

 private:
  class PartBuilder;

  Parser(ParserInput input, size_t depth) : input_(std::move(input)), depth_(depth) {}

  SpannedCommand parse_command();
  SpannedPart parse_word();
  SpannedPart parse_single_quoted();
  SpannedPart parse_double_quoted();
  // A backtick or "$(" substitution, or, past the nesting bound or for a plain "$", its text.
  void parse_substitution(PartBuilder& builder);
  SpannedPart parse_dollar_subshell();
  SpannedPart parse_backticked_subshell();
  bool at_nesting_bound() const { return depth_ >= kMaxParseNesting; }

  ParserInput input_;
  size_t depth_ = 0;
};

}  // namespace vorn::completion
