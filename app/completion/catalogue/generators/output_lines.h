#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/completion/signatures/catalogue_suggestion.h"

namespace vorn::completion {

// The text cut at every `separator`: n separators give n + 1 pieces, empty ones included, so an
// output that ends in a line feed has an empty last piece; carriage returns stay.
std::vector<std::string_view> split_at(std::string_view text, std::string_view separator);
std::vector<std::string_view> split_at_newlines(std::string_view text);

// The whole output trimmed of surrounding white space, then cut into lines.
std::vector<std::string_view> trimmed_lines(std::string_view output);

// The suggestion of every trimmed line.
std::vector<CatalogueSuggestion> suggestions_of_trimmed_lines(std::string_view output);

// Every line of the output that is not empty once trimmed, trimmed.
std::vector<CatalogueSuggestion> suggestions_of_non_empty_lines(std::string_view output);

// `text` with every `piece` removed.
std::string without(std::string_view text, std::string_view piece);

}  // namespace vorn::completion
