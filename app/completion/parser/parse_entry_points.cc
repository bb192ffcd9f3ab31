#include "app/completion/parser/parse_entry_points.h"

#include "app/completion/parser/parser.h"

namespace vorn::completion {
namespace {

bool holds(base::Span span, uint64_t offset) { return span.start <= offset && offset <= span.end; }

const std::vector<SpannedCommand>* substitution_commands(const Part& part) {
  if (const auto* closed = std::get_if<Subshell>(&part.value)) return &closed->commands;
  if (const auto* open = std::get_if<UnclosedSubshell>(&part.value)) return &open->commands;
  return nullptr;
}

}  // namespace

std::optional<LiteCommand> parse_for_completions(std::string_view line) {
  Parser parser(line);
  const std::vector<SpannedCommand> commands = parser.parse_command_list();
  if (commands.empty()) return std::nullopt;
  LiteCommand command = LiteCommand::from(last_unclosed_command(commands.back()));
  command.ends_in_here_document = parser.ends_in_here_document();
  return command;
}

const SpannedCommand& last_unclosed_command(const SpannedCommand& command) {
  if (command.item.parts.empty()) return command;
  const auto* open = std::get_if<UnclosedSubshell>(&command.item.parts.back().item.value);
  if (open == nullptr || open->commands.empty()) return command;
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
        if (auto found = command_at_cursor(*inner, offset)) return found;
      }
      break;
    }
    return candidate;
  }
  return std::nullopt;
}

}  // namespace vorn::completion
