#include "app/completion/engine/suggestion_results.h"

#include <algorithm>

#include "base/prefix_match.h"

namespace vorn::completion {

std::vector<MatchedSuggestion> SuggestionResults::filter_by_query(std::string_view query) const {
  const size_t slash = query.rfind('/');
  const std::string_view tail = slash == std::string_view::npos ? query : query.substr(slash + 1);
  std::optional<MatchedSuggestion> exact;
  std::vector<MatchedSuggestion> prefix;
  std::vector<std::pair<int64_t, MatchedSuggestion>> fuzzy;
  for (const MatchedSuggestion& matched : results) {
    const Suggestion& suggestion = matched.suggestion;
    std::string_view compared = query;
    if (suggestion.is_path) {
      if (!base::get_match_type(matcher, query, suggestion.replacement)) continue;
      compared = tail;
    }
    const bool is_exact = compared == suggestion.display_text();
    if (!is_exact && suggestion.hidden) continue;
    if (is_exact && !exact) {
      exact = MatchedSuggestion{suggestion, base::MatchType{base::MatchType::Prefix{}}};
      continue;
    }
    std::optional<base::MatchType> match =
        base::get_match_type(matcher, compared, suggestion.display_text());
    if (!match) continue;
    if (const auto* scored = std::get_if<base::MatchType::Fuzzy>(&match->value)) {
      const int64_t score = scored->score;
      fuzzy.emplace_back(score, MatchedSuggestion{suggestion, std::move(*match)});
    } else {
      prefix.push_back({suggestion, std::move(*match)});
    }
  }
  std::vector<MatchedSuggestion> out;
  if (exact) out.push_back(std::move(*exact));
  out.insert(out.end(), std::make_move_iterator(prefix.begin()),
             std::make_move_iterator(prefix.end()));
  // Sorted up and read backwards: among equal scores the later one comes first.
  std::ranges::stable_sort(fuzzy, {}, &std::pair<int64_t, MatchedSuggestion>::first);
  for (auto it = fuzzy.rbegin(); it != fuzzy.rend(); ++it) out.push_back(std::move(it->second));
  return out;
}

std::optional<std::string> longest_common_replacement_prefix(
    const std::vector<MatchedSuggestion>& suggestions) {
  std::vector<std::string_view> texts;
  texts.reserve(suggestions.size());
  for (const MatchedSuggestion& matched : suggestions) {
    texts.push_back(matched.suggestion.replacement);
  }
  return base::longest_common_prefix(texts);
}

}  // namespace vorn::completion
