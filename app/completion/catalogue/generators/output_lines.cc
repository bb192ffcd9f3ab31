#include "app/completion/catalogue/generators/output_lines.h"

#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion {

std::vector<std::string_view> trimmed_lines(std::string_view output) {
  return base::lines(trim_white_space(output));
}

std::vector<CatalogueSuggestion> suggestions_of_trimmed_lines(std::string_view output) {
  std::vector<CatalogueSuggestion> suggestions;
  for (std::string_view line : trimmed_lines(output)) {
    suggestions.push_back(CatalogueSuggestion::make(line));
  }
  return suggestions;
}

std::vector<CatalogueSuggestion> suggestions_of_non_empty_lines(std::string_view output) {
  std::vector<CatalogueSuggestion> suggestions;
  for (std::string_view line : trimmed_lines(output)) {
    const std::string_view trimmed = trim_white_space(line);
    if (!trimmed.empty()) suggestions.push_back(CatalogueSuggestion::make(trimmed));
  }
  return suggestions;
}

}  // namespace vorn::completion
