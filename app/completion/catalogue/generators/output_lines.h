#pragma once

#include <string_view>
#include <vector>

#include "app/completion/signatures/catalogue_suggestion.h"

namespace vorn::completion {

// The whole output trimmed of surrounding white space, then cut into lines.
std::vector<std::string_view> trimmed_lines(std::string_view output);

// The suggestion of every trimmed line.
std::vector<CatalogueSuggestion> suggestions_of_trimmed_lines(std::string_view output);

// Every line of the output that is not empty once trimmed, trimmed.
std::vector<CatalogueSuggestion> suggestions_of_non_empty_lines(std::string_view output);

}  // namespace vorn::completion
