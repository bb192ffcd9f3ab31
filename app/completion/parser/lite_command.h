#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/completion/parser/command.h"
#include "base/span.h"

namespace vorn::completion {

// A redirection of a command: where its operator and its target stand.
struct LiteRedirection {
  base::Span operator_span;
  // Absent while nothing of the target is typed.
  std::optional<base::Span> target;
  friend bool operator==(const LiteRedirection&, const LiteRedirection&) = default;
};

// A command reduced to its words as text with their spans, and the white space after them.
struct LiteCommand {
  std::vector<base::Spanned<std::string>> parts;
  // From the end of the last word to the end of the command, when the command runs past it.
  // Without words, where the command starts: after the reserved words that it follows (`then`),
  // or at the end of a substitution left open with nothing in it yet.
  std::optional<base::Span> post_whitespace;
  std::vector<LiteRedirection> redirections;
  // The line goes on past this command into the body of a here-document, which is text.
  bool ends_in_here_document = false;

  static LiteCommand from(const SpannedCommand& command);

  // From the first word's start to the end of `post_whitespace` or of the last word.
  base::Span span() const;

  friend bool operator==(const LiteCommand&, const LiteCommand&) = default;
};

static_assert(base::HasSpan<LiteCommand>);

// "LiteCommand { parts: [\"git\" 0..3], post_whitespace: Some(3..4) }"
std::string debug_form(const LiteCommand& command);

}  // namespace vorn::completion
