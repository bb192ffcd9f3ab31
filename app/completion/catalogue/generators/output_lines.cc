/*
 * Cuts command output into lines and suggestions for the generators to share.
 */
#include "app/completion/catalogue/generators/output_lines.h"

#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion {

// The pieces are views into `text`, which must outlive them. `separator` must not be empty,
// because the loop advances by its length.
std::vector<std::string_view> split_at(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos;
       start = at + separator.size()) {
    pieces.push_back(text.substr(start, at - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::vector<std::string_view> split_at_newlines(std::string_view text) {
  return split_at(text, "\n");
}

// One pass over the original text, so a piece formed by a removal stays: "aabb" without "ab" is
// "ab".
std::string without(std::string_view text, std::string_view piece) {
  std::string out;
  size_t start = 0;
  for (size_t at; (at = text.find(piece, start)) != std::string_view::npos;
       start = at + piece.size()) {
    out.append(text.substr(start, at - start));
  }
  out.append(text.substr(start));
  return out;
}

std::vector<std::string_view> trimmed_lines(std::string_view output) {
  return base::lines(trim_white_space(output));
}

// Unlike the non-empty variant below, this neither trims each line nor drops blank ones in the
// middle.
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
    // The outer trim only reaches the ends of the output, so each line is trimmed again here.
    const std::string_view trimmed = trim_white_space(line);
    if (!trimmed.empty()) suggestions.push_back(CatalogueSuggestion::make(trimmed));
  }
  return suggestions;
}

}  // namespace vorn::completion
