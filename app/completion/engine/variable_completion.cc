/*
 * Matches the session's environment variable names against a word that begins with `$` and returns
 * the hits in display order; any other word, an empty one included, gets no results.
 */
#include "app/completion/engine/variable_completion.h"

namespace vorn::completion {

CompletionResults complete_variables(std::string_view text, base::Matcher matcher,
                                     const SessionContext& context, base::Span word) {
  const std::string_view typed = word.slice(text);
  if (!typed.starts_with('$')) return {};
  // For `$PA` the query is `PA`, and a lone `$` gives an empty query.
  const std::string_view query = typed.substr(1);
  std::vector<MatchedSuggestion> found;
  for (const std::string& name : context.environment_variable_names) {
    std::optional<base::MatchType> match = base::get_match_type(matcher, query, name);
    if (!match) continue;
    found.push_back({Suggestion::with_same_display_and_replacement(
                         "$" + name, std::nullopt, SuggestionType::Variable, std::nullopt),
                     std::move(*match)});
  }
  sort_in_display_order(found);
  return CompletionResults::from(std::move(found));
}

}  // namespace vorn::completion
