/*
 * Turns the text before the cursor into a ranked list of suggestions, and describes the word under
 * the cursor. `suggestions_internal` parses and classifies the command, asks which locations the
 * cursor can be in, collects results by type and ranks them; for a command that starts with an
 * alias not yet expanded, it calls itself on the expanded text instead. `suggestions` runs it on
 * the line up to the cursor and then writes the replacements for the shell. `describe` runs it on
 * a command cut just short of the word's end and looks for the full word among the results.
 */
#include "app/completion/engine/completer.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <utility>

#include "app/completion/classify/classify_command.h"
#include "app/completion/engine/argument_completion.h"
#include "app/completion/engine/completion_location.h"
#include "app/completion/engine/option_completion.h"
#include "app/completion/engine/variable_completion.h"
#include "app/completion/parser/parse_entry_points.h"
#include "app/completion/parser/parser.h"
#include "app/config/flag_states.h"
#include "base/stable_sort_by_key.h"
#include "base/utf8.h"

namespace vorn::completion {
namespace {

using base::Span;
using ResultsByType = std::map<SuggestionType, CompletionResults>;

// Back to the first byte of the character `at` falls in.
uint64_t previous_char_boundary(std::string_view text, uint64_t at) {
  // An offset equal to the size is already a boundary and must not be read. In a text whose first
  // character takes two bytes, 1 moves back to 0.
  while (at > 0 && at < text.size() && base::is_utf8_continuation(text[at])) {
    --at;
  }
  return at;
}

bool names_path(std::string_view word) {
  return word.starts_with("./") || word.starts_with("../") || word.starts_with('/') ||
         word.starts_with("~/") || word.starts_with("$HOME/") || word.starts_with("${HOME}/");
}

CompletionResults complete_command_position(std::string_view text, base::Matcher matcher,
                                            const SessionContext& context, Span span) {
  const std::string_view word = span.slice(text);
  // Paths are tested first because `$HOME/` also starts with `$` and would otherwise be completed
  // as a variable.
  if (names_path(word)) {
    return CompletionResults::from(context.sorted_directory_contents(word, matcher));
  }
  if (word.starts_with('$')) return complete_variables(text, matcher, context, span);
  std::vector<MatchedSuggestion> found = context.sorted_top_level_commands(word, matcher);
  // These shells take a directory name as a command that changes into it, so directories follow
  // the commands.
  if (context.shell == ShellKind::Fish || context.shell_options.contains("autocd")) {
    for (PathSuggestion& item : context.sorted_directories_relative_to(word, matcher)) {
      found.push_back(std::move(item.suggestion));
    }
  }
  return CompletionResults::from(std::move(found));
}

// Whether the user has begun an option at the cursor.
bool names_option(const std::vector<CompletionLocation>& locations) {
  return std::ranges::any_of(locations, [](const CompletionLocation& location) {
    // A flag location without a flag only says that an option could stand here.
    const auto* flag = std::get_if<location::Flag>(&location.item);
    return flag != nullptr && flag->flag.has_value();
  });
}

ResultsByType completion_results_from_locations(std::string_view text,
                                                const ClassifiedCommand* classified,
                                                const SessionContext& context,
                                                const LiteCommand& words, base::Matcher matcher,
                                                const std::optional<SignatureLookup>& lookup,
                                                const std::vector<CompletionLocation>& locations) {
  ResultsByType by_type;
  for (SuggestionType type : {SuggestionType::Command, SuggestionType::Option,
                              SuggestionType::Variable, SuggestionType::Argument}) {
    by_type[type];
  }
  const Signature* signature = lookup ? lookup->signature : nullptr;
  for (const CompletionLocation& location : locations) {
    if (std::holds_alternative<location::Command>(location.item)) {
      by_type[SuggestionType::Command].extend(
          complete_command_position(text, matcher, context, location.span));
    } else if (std::holds_alternative<location::Flag>(location.item)) {
      by_type[SuggestionType::Option].extend(complete_options(matcher, location, signature));
    } else if (std::holds_alternative<location::Argument>(location.item)) {
      // Without a classified command there is nothing to match arguments against; the other
      // locations are still served.
      if (classified == nullptr) continue;
      // `*classified` is copied for each argument location, as `complete_arguments` may add a word
      // to the one it gets.
      by_type[SuggestionType::Argument].extend(
          complete_arguments(context, text, words, matcher, *classified, lookup, location.span));
    } else if (std::holds_alternative<location::Redirection>(location.item)) {
      by_type[SuggestionType::Argument].extend(CompletionResults::from(
          context.sorted_directory_contents(location.span.slice(text), matcher)));
    } else {
      by_type[SuggestionType::Variable].extend(
          complete_variables(text, matcher, context, location.span));
    }
  }
  // Options stand beside a word's values, never in place of values that are not there: their
  // common dashes would be typed as if they were the answer.
  const CompletionResults& values = by_type[SuggestionType::Argument];
  if (values.values_sought && values.empty() && !names_option(locations)) {
    by_type[SuggestionType::Option] = {};
  }
  return by_type;
}

std::vector<MatchedSuggestion> ranked(ResultsByType by_type) {
  CollapsedCompletionResults all;
  // The map yields the types in the order of their enumerators, whatever order the locations came
  // in, and that decides how the three tiers (top, ordered, bottom) fill up.
  for (auto& [type, results] : by_type) {
    all.extend(CollapsedCompletionResults::from(std::move(results)));
  }
  std::vector<MatchedSuggestion> list = all.overall_top.in_priority_order();
  list.insert(list.end(), std::make_move_iterator(all.ordered.begin()),
              std::make_move_iterator(all.ordered.end()));
  std::vector<MatchedSuggestion> bottom = all.overall_bottom.in_priority_order();
  list.insert(list.end(), std::make_move_iterator(bottom.begin()),
              std::make_move_iterator(bottom.end()));

  std::vector<MatchedSuggestion> unique;
  std::unordered_set<std::string_view> seen;
  for (MatchedSuggestion& matched : list) {
    if (seen.insert(matched.suggestion.display_text()).second) {
      unique.push_back(std::move(matched));
    }
  }
  // With the feature off, the type and then the name decide. The order built above survives only
  // between equal keys, such as `src` and `src/` of one type, because the sort is stable.
  if (!features::is_enabled(features::FeatureFlag::OrderingCompletions)) {
    base::stable_sort_by_key(unique, [](const MatchedSuggestion& matched) {
      return std::pair(matched.suggestion.suggestion_type,
                       without_trailing_slashes(matched.suggestion.display_text()));
    });
  }
  return unique;
}

std::optional<SuggestionResults> suggestions_internal(std::string_view text,
                                                      const SessionContext& context,
                                                      base::Matcher matcher,
                                                      std::optional<Span> override_span,
                                                      std::set<std::string>& visited) {
  const LiteCommand command = parse_for_completions(text).value_or(LiteCommand{});
  const std::string_view command_text =
      command.parts.empty() ? std::string_view() : command.span().slice(text);

  std::optional<std::string> expanded;
  for (const auto& [name, value] : context.aliases) {
    if (visited.contains(name)) continue;
    // The blank means that the alias name must be finished; until then it is completed as a
    // command word. With `g` standing for `git`, `g st` becomes `git st`.
    const std::string head = name + " ";
    if (!command_text.starts_with(head)) continue;
    // An alias may name itself: with `ls` standing for `ls -G`, `ls -l` becomes `ls -G -l`, and
    // without this entry it would be expanded again without end.
    visited.insert(name);
    expanded = value + " " + std::string(command_text.substr(head.size()));
    break;
  }

  // The typed text is classified even when an alias will replace it, because its last location
  // gives the span to replace.
  const auto classified = context.command_registry
                              ? classify_command(command, *context.command_registry)
                              : std::nullopt;
  const std::vector<CompletionLocation> locations =
      completion_location(context, text, command, classified ? &*classified : nullptr);
  if (locations.empty()) return std::nullopt;
  const Span span = override_span.value_or(locations.back().span);
  // The nested call is handed `span` because its own locations count bytes of the expanded text,
  // which is not what the user typed.
  if (expanded) return suggestions_internal(*expanded, context, matcher, span, visited);

  std::optional<SignatureLookup> lookup;
  if (classified && context.command_registry) {
    lookup = context.command_registry->signature_from_tokens(command_words(command));
  }
  ResultsByType by_type = completion_results_from_locations(
      text, classified ? &*classified : nullptr, context, command, matcher, lookup, locations);
  return SuggestionResults{span, ranked(std::move(by_type)), matcher};
}

}  // namespace

std::optional<SuggestionResults> suggestions(std::string_view line, uint64_t offset,
                                             const SessionContext& context, base::Matcher matcher) {
  std::set<std::string> visited;
  // What follows the cursor plays no part, and an offset past the end is taken as the end.
  const std::string_view text = line.substr(0, std::min<uint64_t>(offset, line.size()));
  std::optional<SuggestionResults> results =
      suggestions_internal(text, context, matcher, std::nullopt, visited);
  if (results)
    results->write_replacements_for(context.shell, results->replacement_span.slice(text));
  return results;
}

std::optional<CommandDescription> describe(std::string_view line, uint64_t offset,
                                           const SessionContext& context, base::Matcher matcher) {
  const std::vector<SpannedCommand> commands = Parser(line).parse_command_list();
  const std::optional<SpannedCommand> command = command_at_cursor(commands, offset);
  if (!command) return std::nullopt;
  const SpannedPart* word = nullptr;
  for (const SpannedPart& part : command->item.parts) {
    // Both ends count, so a cursor right behind a word still describes it; where two parts touch,
    // the first wins.
    if (part.span.start <= offset && offset <= part.span.end) {
      word = &part;
      break;
    }
  }
  if (word == nullptr) return std::nullopt;
  const std::string_view token = word->span.slice(line);

  // Cut one byte into the word so that the completer offers what can stand at its place.
  uint64_t cut = std::max(word->span.end == 0 ? 0 : word->span.end - 1, command->span.start);
  // In `git status` the word ends at 10, so `cut` is 9 and the completer sees `git statu`. A
  // command of a single byte gives its own start, and so an empty text.
  cut = std::min<uint64_t>(cut, line.size());
  uint64_t start = std::min<uint64_t>(command->span.start, line.size());
  start = previous_char_boundary(line, start);
  cut = previous_char_boundary(line, cut);
  std::set<std::string> visited;
  // `cut` cannot be below `start` here: it began no lower, and both were clamped and moved back in
  // the same way, so the length does not wrap.
  const std::optional<SuggestionResults> results = suggestions_internal(
      line.substr(start, cut - start), context, matcher, std::nullopt, visited);
  if (!results) return std::nullopt;
  const std::string read = base::read_typed_word(token, context.shell).text;
  for (const MatchedSuggestion& matched : results->results) {
    // The shortened query can match many suggestions; the whole word, its quotes resolved, picks
    // one of them, and `src/` still finds `src`.
    if (without_trailing_slashes(matched.suggestion.word) == without_trailing_slashes(read)) {
      return CommandDescription{word->span.start, word->span.end, std::string(token),
                                matched.suggestion.description, matched.suggestion.suggestion_type};
    }
  }
  return std::nullopt;
}

}  // namespace vorn::completion
