/*
 * Works out what may be completed at the end of the text, which stands for the cursor.
 * Redirections are settled first; then the classified command becomes a list of candidate spans,
 * and the first one that reaches the cursor is the answer. When none does, the cursor is in the
 * gap after the words, and the text of that gap decides between a new command and a further
 * argument or flag. Spans must be offsets into the same text that is passed in.
 */
#include "app/completion/engine/completion_location.h"

#include <algorithm>

namespace vorn::completion {
namespace {

using base::Span;

// Turns one expression into a candidate, adding the command's span and name to a plain word.
// parameter_name is empty for positional words and holds the option's name for an option's value.
struct Flatten {
  Span command_span;
  std::optional<std::string> command_name;
  std::optional<std::string> parameter_name;

  std::optional<CompletionLocation> expression(const hir::SpannedExpression& expression) const {
    if (std::holds_alternative<hir::PlainWord>(expression.expr)) {
      return CompletionLocation{expression.span,
                                location::Argument{command_span, command_name, parameter_name}};
    }
    if (std::holds_alternative<hir::EnvVariable>(expression.expr)) {
      return CompletionLocation{expression.span, location::Variable{}};
    }
    if (std::holds_alternative<hir::CommandName>(expression.expr)) {
      return CompletionLocation{expression.span, location::Command{}};
    }
    // An expression of another kind adds no candidate.
    return std::nullopt;
  }
};

// The reference points into `command`, so it must not outlive it.
const hir::CommandCallInfo& args_of(const hir::Command& command) {
  return std::visit([](const auto& c) -> const hir::CommandCallInfo& { return c.args; }, command);
}

// The name of the argument at `index` of the signature the registry finds for `line`.
std::optional<std::string> argument_name_at(const SessionContext& context, std::string_view line,
                                            size_t index) {
  // No registry, signature or argument list, or an index past that list, gives nullopt, while an
  // argument that exists without a name gives an empty string.
  if (!context.command_registry) return std::nullopt;
  std::optional<SignatureLookup> lookup = context.command_registry->signature_from_line(line);
  if (!lookup || !lookup->signature->arguments) return std::nullopt;
  const std::vector<completion::Argument>& arguments = *lookup->signature->arguments;
  if (index >= arguments.size()) return std::nullopt;
  return arguments[index].name.value_or("");
}

CompletionLocation command_at(uint64_t offset) { return {{offset, offset}, location::Command{}}; }

// Empty text counts as blank; a line feed does not.
bool is_blank(std::string_view text) { return text.find_first_not_of(" \t") == text.npos; }

// Where a redirection ends: its target, or its operator while nothing of the target is typed.
uint64_t end_of(const LiteRedirection& redirection) {
  return redirection.target ? redirection.target->end : redirection.operator_span.end;
}

}  // namespace

std::vector<CompletionLocation> completion_location(const SessionContext& context,
                                                    std::string_view text,
                                                    const LiteCommand& command,
                                                    const ClassifiedCommand* classified) {
  const uint64_t cursor = text.size();
  if (command.ends_in_here_document) return {};
  // Redirections are no words of the command: their targets are files.
  uint64_t redirections_end = 0;
  for (const LiteRedirection& redirection : command.redirections) {
    // A target that ends exactly at the cursor is still being typed: in "ls > ou" it spans 5 to 7
    // and the cursor is 7. In "ls > ou " the cursor is 8, so the target is finished and the search
    // goes on.
    if (redirection.target && redirection.target->end >= cursor) {
      return {{*redirection.target, location::Redirection{}}};
    }
    const uint64_t end = end_of(redirection);
    // In "ls > " the operator ends at 4 and a space is left, so a file is expected at 5. substr
    // throws if the operator ends past the text.
    if (!redirection.target && is_blank(text.substr(end))) {
      return {{{cursor, cursor}, location::Redirection{}}};
    }
    redirections_end = std::max(redirections_end, end);
  }
  // Only redirections so far, or a place where a command starts: the command's name comes at
  // the cursor.
  if (classified == nullptr) {
    const bool starts_here = command.parts.empty() && command.post_whitespace;
    return {command_at(starts_here || !command.redirections.empty() ? cursor : 0)};
  }

  const auto [name, name_span] = std::visit(
      [](const auto& c) {
        return std::pair<std::string, Span>{c.name, c.name_span};
      },
      classified->first);
  const hir::CommandCallInfo& args = args_of(classified->first);

  std::vector<CompletionLocation> candidates;
  // Any other head, such as a variable, adds no command candidate here.
  if (std::holds_alternative<hir::PlainWord>(args.head.expr) ||
      std::holds_alternative<hir::CommandName>(args.head.expr)) {
    candidates.push_back({name_span, location::Command{}});
  }
  const Flatten flatten{name_span, name, std::nullopt};
  if (args.positional) {
    for (size_t i = 0; i < args.positional->size(); ++i) {
      const hir::SpannedExpression& expression = (*args.positional)[i];
      // The classifier gave this word no role, so its text decides: a leading "-" makes it a flag,
      // anything else an argument whose name is looked up by position.
      if (!std::holds_alternative<hir::UnexpectedWord>(expression.expr)) {
        if (auto found = flatten.expression(expression)) candidates.push_back(std::move(*found));
        continue;
      }
      std::string word(expression.span.slice(text));
      if (word.starts_with('-')) {
        candidates.push_back(
            {expression.span,
             location::Flag{name_span, name, base::Spanned<std::string>{expression.span, word}}});
      } else {
        candidates.push_back(
            {expression.span,
             location::Argument{name_span, name,
                                argument_name_at(context, name_span.slice(text), i)}});
      }
    }
  }
  if (args.named) {
    // A switch gives one candidate; an option with a value gives its flag and then the value,
    // which carries the option's name as its parameter.
    for (const auto& [option, value] : args.named->entries()) {
      if (const auto* present = std::get_if<hir::PresentSwitch>(&value)) {
        candidates.push_back(
            {present->flag,
             location::Flag{name_span, name,
                            base::Spanned<std::string>{present->flag,
                                                       std::string(present->flag.slice(text))}}});
      } else if (const auto* with_value = std::get_if<hir::PresentValue>(&value)) {
        candidates.push_back(
            {with_value->flag,
             location::Flag{name_span, name,
                            base::Spanned<std::string>{
                                with_value->flag, std::string(with_value->flag.slice(text))}}});
        const Flatten option_flatten{name_span, name, option};
        if (auto found = option_flatten.expression(with_value->value)) {
          candidates.push_back(std::move(*found));
        }
      }
    }
  }
  if (candidates.empty()) return {command_at(0)};

  // The text after the last word or redirection before the cursor tells whether a new command
  // starts there.
  std::optional<uint64_t> last_end;
  std::optional<std::pair<std::string, Span>> command_word;
  for (const CompletionLocation& candidate : candidates) {
    if (candidate.span.start > cursor) break;
    // Ending at the cursor counts as reaching it: in "ls sr" the word "sr" ends at 5, the text's
    // size, and is returned.
    if (candidate.span.end >= cursor) {
      const auto* argument = std::get_if<location::Argument>(&candidate.item);
      // A lone "-" can be a value or the start of an option, so both readings are returned. The
      // flag needs a command name, hence the last check.
      if (argument != nullptr && candidate.span.slice(text) == "-" && argument->command_name) {
        return {candidate,
                {candidate.span, location::Flag{argument->command_span, *argument->command_name,
                                                base::Spanned<std::string>{candidate.span, "-"}}}};
      }
      return {candidate};
    }
    // Candidates are grouped by kind, not by position, so the furthest end is kept: in "ls --all
    // src " the positional "src" (end 12) is met before the flag (end 8).
    last_end = std::max(last_end.value_or(0), candidate.span.end);
    if (std::holds_alternative<location::Command>(candidate.item)) {
      command_word = std::pair{std::string(candidate.span.slice(text)), candidate.span};
    }
  }

  // Empty when the first candidate already starts past the cursor.
  if (!last_end) return {command_at(cursor)};
  // Starting after the redirections keeps a "&" or "|" inside one of them from being taken for the
  // start of a new command.
  const std::string_view between = text.substr(std::max(*last_end, redirections_end));
  // "ls src; " leaves "; " and so a command at 8, while "ls src " leaves a space and goes on
  // below.
  if (between.find_first_of("(;|&\n{") != std::string_view::npos) return {command_at(cursor)};
  std::vector<CompletionLocation> result;
  const Span here{cursor, cursor};
  if (command_word) {
    result.push_back({here, location::Argument{command_word->second, command_word->first, {}}});
    result.push_back({here, location::Flag{command_word->second, command_word->first, {}}});
  } else {
    // No flag is offered here, because a flag location must name its command.
    result.push_back({here, location::Argument{Span{cursor, cursor}, std::nullopt, {}}});
  }
  return result;
}

}  // namespace vorn::completion
