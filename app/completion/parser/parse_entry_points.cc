/*
 * Finds the command that matters for completion, either at the end of a line or at a cursor
 * offset. parse_for_completions() parses the line, takes the last command, follows open
 * substitutions down through last_unclosed_command(), and then strips reserved words from the
 * front. command_at_cursor() works on commands already parsed and goes by spans, into closed
 * substitutions as well as open ones.
 */
#include "app/completion/parser/parse_entry_points.h"

#include "app/completion/parser/parser.h"
#include "base/shell_keywords.h"

namespace vorn::completion {
namespace {

// The end counts, so a cursor just behind the last letter still belongs to the word.
bool holds(base::Span span, uint64_t offset) { return span.start <= offset && offset <= span.end; }

// Null for a word of several pieces, so command_at_cursor() does not go inside `x$(date)`.
const std::vector<SpannedCommand>* substitution_commands(const Part& part) {
  if (const auto* closed = std::get_if<Subshell>(&part.value)) return &closed->commands;
  if (const auto* open = std::get_if<UnclosedSubshell>(&part.value)) return &open->commands;
  return nullptr;
}

// The substitution left open at the end of a word: the word itself, or its last piece
// (`x=$(git ch`).
const UnclosedSubshell* open_substitution_ending(const Part& word) {
  if (const auto* open = std::get_if<UnclosedSubshell>(&word.value)) return open;
  const auto* pieces = std::get_if<Concatenation>(&word.value);
  if (pieces == nullptr || pieces->parts.empty()) return nullptr;
  return std::get_if<UnclosedSubshell>(&pieces->parts.back().item.value);
}

// A reserved word that a command follows (`then`, `do`, ...) is no word of that command, unless
// it is the word still being typed.
void drop_leading_keywords(LiteCommand& command) {
  // The last word counts as a keyword only when something follows it: "then" alone is still being
  // typed, while "then " is complete.
  size_t keywords = 0;
  while (keywords < command.parts.size() &&
         base::starts_a_command_after(command.parts[keywords].item) &&
         (keywords + 1 < command.parts.size() || command.post_whitespace)) {
    ++keywords;
  }
  if (keywords == 0) return;
  // Taken before the words are erased, because span() needs them. For "if true; then " the end is
  // 14 and the result is an empty span at 14..14.
  const uint64_t end = command.span().end;
  command.parts.erase(command.parts.begin(), command.parts.begin() + keywords);
  if (command.parts.empty()) command.post_whitespace = base::Span{end, end};
}

}  // namespace

std::optional<LiteCommand> parse_for_completions(std::string_view line) {
  Parser parser(line);
  const std::vector<SpannedCommand> commands = parser.parse_command_list();
  // A blank line holds no command at all, unlike an open substitution, which yields a command
  // without words.
  if (commands.empty()) return std::nullopt;
  const SpannedCommand* last = last_unclosed_command(commands.back());
  LiteCommand command;
  if (last != nullptr) {
    command = LiteCommand::from(*last);
  } else {
    // An open substitution with nothing in it yet: a command starts at its end.
    command.post_whitespace = base::Span{line.size(), line.size()};
  }
  drop_leading_keywords(command);
  command.ends_in_here_document = parser.ends_in_here_document();
  return command;
}

const SpannedCommand* last_unclosed_command(const SpannedCommand& command) {
  // A command made of redirections alone has no last word to follow.
  if (command.item.parts.empty()) return &command;
  const UnclosedSubshell* open = open_substitution_ending(command.item.parts.back().item);
  if (open == nullptr) return &command;
  if (open->commands.empty()) return nullptr;
  // Each open substitution leads one level down: "a $(b $(c" goes from a to b and ends at c.
  return last_unclosed_command(open->commands.back());
}

std::optional<SpannedCommand> command_at_cursor(const std::vector<SpannedCommand>& commands,
                                                uint64_t offset) {
  for (const SpannedCommand& candidate : commands) {
    if (!holds(candidate.span, offset)) continue;
    for (const SpannedPart& word : candidate.item.parts) {
      if (!holds(word.span, offset)) continue;
      const auto* inner = substitution_commands(word.item);
      if (inner != nullptr && !inner->empty()) {
        // When no inner command holds the offset, for instance on the "$(" itself, the outer
        // command is the answer.
        if (auto found = command_at_cursor(*inner, offset)) return found;
      }
      break;
    }
    return candidate;
  }
  return std::nullopt;
}

}  // namespace vorn::completion
