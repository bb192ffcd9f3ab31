/*
 * Filters a generator's values against the query in one pass, then sorts the survivors unless the
 * generator's own order is to be kept.
 */
#include "app/completion/engine/generated_values.h"

#include "base/control_pictures.h"

namespace vorn::completion {

std::vector<MatchedSuggestion> matched_generated_values(GeneratorResults results,
                                                        std::string_view query,
                                                        base::Matcher matcher) {
  std::vector<MatchedSuggestion> kept;
  for (CatalogueSuggestion& value : results.suggestions) {
    // Checked before the value is moved from below.
    if (base::has_control_character(value.value)) continue;
    Suggestion suggestion = Suggestion::from_catalogue(std::move(value));
    // The query is matched against the display text, which is what the user sees.
    std::optional<base::MatchType> match =
        base::get_match_type(matcher, query, suggestion.display_text());
    if (match) kept.push_back({std::move(suggestion), std::move(*match)});
  }
  if (!results.preserve_order) sort_in_display_order(kept);
  return kept;
}

}  // namespace vorn::completion
