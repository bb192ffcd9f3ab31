/*
 * Writes suggestions in the shell's form, narrows them to a query, and finds the text they share.
 * write_replacements_for stores the shell and open quote that the other methods read, so it has to
 * run before them; until then they work with the default quoting. Each suggestion's word is the
 * source for writing and is left unchanged.
 */
#include "app/completion/engine/suggestion_results.h"

#include <algorithm>

#include "base/prefix_match.h"

namespace vorn::completion {
namespace {

// How a suggestion's word goes into the line.
enum class Writing : uint8_t {
  // Options and variables: the catalogue's own words, and a "$" that is meant to expand.
  AsItIs,
  Word,
  Path,
};

// The type is checked before is_path, so an option or variable goes in unquoted whatever that flag
// says.
Writing writing_of(const Suggestion& suggestion) {
  if (suggestion.suggestion_type == SuggestionType::Option ||
      suggestion.suggestion_type == SuggestionType::Variable) {
    return Writing::AsItIs;
  }
  return suggestion.is_path ? Writing::Path : Writing::Word;
}

// With closed false, the quoting leaves an open quote open for further typing. AsItIs ignores both
// the quoting and closed.
std::string written(const base::WordQuoting& quoting, Writing writing, std::string_view word,
                    bool closed) {
  switch (writing) {
    case Writing::Word:
      return quoting.word(word, closed);
    case Writing::Path:
      return quoting.path(word, closed);
    case Writing::AsItIs:
      break;
  }
  return std::string(word);
}

}  // namespace

// Only the last character counts, so an empty text does not continue.
bool continues_word(std::string_view completion) {
  return completion.ends_with('/') || completion.ends_with('.');
}

void SuggestionResults::write_replacements_for(base::ShellKind shell, std::string_view typed_word) {
  // Set before the loop, which reads it through written(). Only the open quote is taken from the
  // typed word, not its text.
  quoting = {shell, base::read_typed_word(typed_word, shell).open};
  for (MatchedSuggestion& matched : results) {
    Suggestion& suggestion = matched.suggestion;
    // Written from the word and not from the old replacement, so a second call does not quote
    // twice. "src/" is written with closed false, "main.cc" with closed true.
    suggestion.replacement =
        written(quoting, writing_of(suggestion), suggestion.word, !continues_word(suggestion.word));
  }
}

// Sorts copies of the fitting suggestions into three groups, exact, prefix and fuzzy, and joins
// them at the end. The stored results stay whole, so a shorter query can bring suggestions back.
std::vector<MatchedSuggestion> SuggestionResults::filter_by_query(std::string_view query) const {
  const std::string read = base::read_typed_word(query, quoting.shell).text;
  const size_t slash = read.rfind('/');
  // "app/src" gives "src", "src" gives itself, and "app/" gives an empty tail.
  const std::string_view tail = slash == std::string::npos
                                    ? std::string_view(read)
                                    : std::string_view(read).substr(slash + 1);
  std::optional<MatchedSuggestion> exact;
  std::vector<MatchedSuggestion> prefix;
  std::vector<std::pair<int64_t, MatchedSuggestion>> fuzzy;
  for (const MatchedSuggestion& matched : results) {
    const Suggestion& suggestion = matched.suggestion;
    std::string_view compared = read;
    // An option is matched as it goes in: a short one joined on to the typed ones ("-la" after
    // "-l") shows only its own letter.
    std::string_view candidate = suggestion.suggestion_type == SuggestionType::Option
                                     ? std::string_view(suggestion.word)
                                     : suggestion.display_text();
    if (suggestion.is_path) {
      // A path has to pass two tests. For "app/s", the whole text is matched against the word
      // "app/src/", then the tail "s" against the display "src/", and the second gives the match
      // that is kept.
      if (!base::get_match_type(matcher, read, suggestion.word)) continue;
      compared = tail;
    }
    const bool is_exact = compared == candidate;
    if (!is_exact && suggestion.hidden) continue;
    // Only the first exact match takes the front place. A later one falls through and is grouped
    // by what the matcher says of it.
    if (is_exact && !exact) {
      exact = MatchedSuggestion{suggestion, base::MatchType{base::MatchType::Prefix{}}};
      continue;
    }
    std::optional<base::MatchType> match = base::get_match_type(matcher, compared, candidate);
    if (!match) continue;
    if (const auto* scored = std::get_if<base::MatchType::Fuzzy>(&match->value)) {
      // Read before the match is moved on the next line, since scored points into it.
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
  // Scores 5 (a), 9 (b), 5 (c) sort to a, c, b and come out as b, c, a.
  for (auto it = fuzzy.rbegin(); it != fuzzy.rend(); ++it) out.push_back(std::move(it->second));
  return out;
}

std::optional<std::string> SuggestionResults::common_replacement_prefix(
    const std::vector<MatchedSuggestion>& suggestions) const {
  // Also guards front() below, which needs at least one element.
  if (suggestions.empty()) return std::nullopt;
  const Writing writing = writing_of(suggestions.front().suggestion);
  // When all are written the same way, the prefix is cut from the plain words and quoted
  // afterwards: "my file" and "my film" share "my fil", which is then written with its quote left
  // open. In a mixed list no single writing fits, so the finished replacements are compared
  // instead.
  const bool written_alike = std::ranges::all_of(
      suggestions, [&](const MatchedSuggestion& m) { return writing_of(m.suggestion) == writing; });
  std::vector<std::string_view> texts;
  texts.reserve(suggestions.size());
  for (const MatchedSuggestion& matched : suggestions) {
    texts.push_back(written_alike ? matched.suggestion.word : matched.suggestion.replacement);
  }
  std::optional<std::string> common = base::longest_common_prefix(texts);
  // Cut from the words, the prefix never ends inside an escape or a quote of its own.
  if (common && written_alike) common = written(quoting, writing, *common, /*closed=*/false);
  return common;
}

// Reads the quote stored by write_replacements_for, not the text of a replacement.
std::optional<char> SuggestionResults::closed_quote() const {
  switch (quoting.quote) {
    case base::OpenQuote::None:
      return std::nullopt;
    case base::OpenQuote::Single:
      return '\'';
    case base::OpenQuote::Double:
      return '"';
  }
  return std::nullopt;
}

}  // namespace vorn::completion
