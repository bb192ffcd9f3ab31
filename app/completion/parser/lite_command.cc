/*
 * Flattens a parsed command into word texts with spans, the form that completion works on. from()
 * copies words and redirections out of the parse tree, span() joins the outer ends, and
 * debug_form() prints the words and the trailing span.
 */
#include "app/completion/parser/lite_command.h"

#include <fmt/format.h>

namespace vorn::completion {

LiteCommand LiteCommand::from(const SpannedCommand& command) {
  LiteCommand lite;
  for (const SpannedPart& part : command.item.parts) {
    lite.parts.push_back({part.span, part_text(part.item)});
  }
  // The span runs to the end of the command, so it takes in redirections as well as blanks: "git
  // log > " gives 7..10.
  if (!lite.parts.empty() && lite.parts.back().span.end < command.span.end) {
    lite.post_whitespace = base::Span{lite.parts.back().span.end, command.span.end};
  }
  for (const auto& redirection : command.item.redirections) {
    const auto& target = redirection.item.target;
    lite.redirections.push_back(
        {redirection.item.operator_span, target ? std::optional(target->span) : std::nullopt});
  }
  return lite;
}

base::Span LiteCommand::span() const {
  // Without words the result is a default Span, even when post_whitespace is set.
  if (parts.empty()) return {};
  const uint64_t end = post_whitespace ? post_whitespace->end : parts.back().span.end;
  return {parts.front().span.start, end};
}

std::string debug_form(const LiteCommand& command) {
  std::string text = "LiteCommand { parts: [";
  for (size_t i = 0; i < command.parts.size(); ++i) {
    const auto& part = command.parts[i];
    text +=
        fmt::format("{}{:?} {}..{}", i == 0 ? "" : ", ", part.item, part.span.start, part.span.end);
  }
  text += "], post_whitespace: ";
  text += command.post_whitespace ? fmt::format("Some({}..{})", command.post_whitespace->start,
                                                command.post_whitespace->end)
                                  : "None";
  return text + " }";
}

}  // namespace vorn::completion
