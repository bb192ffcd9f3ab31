#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/engine/suggestion.h"
#include "base/match_type.h"
#include "base/shell_quote.h"
#include "base/span.h"

namespace vorn::completion {

// The answer to a completion request: ranked suggestions and the part of the line they
// replace.
struct SuggestionResults {
  base::Span replacement_span;
  std::vector<MatchedSuggestion> results;
  base::Matcher matcher = base::Matcher::CaseInsensitivePrefix;
  // The pane's shell and the quote the typed word is in; every replacement is written in it.
  base::WordQuoting quoting = {};

  // Writes every replacement from its word for `shell`, continuing the quote that the typed
  // word (the text of `replacement_span`) is in. Values, paths and names become one word that
  // runs nothing when the line runs; options and variables go in as they are.
  void write_replacements_for(base::ShellKind shell, std::string_view typed_word);

  // The suggestions that still fit the query (the word as typed), each with how it matched it:
  // an exact match first, then prefix matches in order, then fuzzy matches best first. The
  // query is compared as the shell reads it.
  std::vector<MatchedSuggestion> filter_by_query(std::string_view query) const;

  // The longest common prefix of the suggestions' words, written as their replacements are but
  // left open for more typing.
  std::optional<std::string> common_replacement_prefix(
      const std::vector<MatchedSuggestion>& suggestions) const;

  // The quote a taken replacement closes, the one the typed word opened.
  std::optional<char> closed_quote() const;
};

// Whether the user goes on typing the word after taking it: a folder, or a key prefix such as
// git's "branch.". It gets no space after it, and an open quote stays open.
bool continues_word(std::string_view completion);

}  // namespace vorn::completion
