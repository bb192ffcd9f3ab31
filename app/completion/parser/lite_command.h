#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/completion/parser/command.h"
#include "base/span.h"

namespace vorn::completion {

// A command reduced to its words as text with their spans, and the white space after them.
struct LiteCommand {
  std::vector<base::Spanned<std::string>> parts;
  // From the end of the last word to the end of the command, when the command runs past it.
  std::optional<base::Span> post_whitespace;

  static LiteCommand from(const SpannedCommand& command);

  // From the first word's start to the end of `post_whitespace` or of the last word.
  base::Span span() const;

  friend bool operator==(const LiteCommand&, const LiteCommand&) = default;
};

static_assert(base::HasSpan<LiteCommand>);

// "LiteCommand { parts: [\"git\" 0..3], post_whitespace: Some(3..4) }"
std::string debug_form(const LiteCommand& command);

}  // namespace vorn::completion
