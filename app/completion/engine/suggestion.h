#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/engine_dir_entry.h"
#include "app/completion/signatures/catalogue_suggestion.h"
#include "app/completion/signatures/priority.h"
#include "base/match_type.h"

namespace vorn::completion {

// What kind of word a suggestion is; the values order the groups of a result.
enum class SuggestionType : uint8_t {
  Command = 1,
  Variable = 2,
  Argument = 3,
  Subcommand = 4,
  Option = 5,
};

// "Command", "Variable", "Argument", "Subcommand" or "Option".
std::string_view inspector_label(SuggestionType type);

// One completion: what the menu shows and what replaces the word when it is chosen.
struct Suggestion {
  std::shared_ptr<const std::string> display;
  // How the word is typed into the line; `SuggestionResults::write_replacements_for` writes it
  // from `word` for the pane's shell.
  std::string replacement;
  // The word as the shell reads it once taken: quotes removed, a path with its typed folder.
  std::string word;
  std::optional<std::string> description;
  SuggestionType suggestion_type = SuggestionType::Argument;
  std::optional<SuggestionKind> kind;
  std::optional<Priority> priority;
  // Kept by the query filter only for a query equal to `display`.
  bool hidden = false;
  // Files and folders: the filter matches the typed path against `replacement`.
  bool is_path = false;

  static Suggestion make(std::string display, std::string replacement,
                         std::optional<std::string> description, SuggestionType type,
                         std::optional<Priority> priority);
  static Suggestion with_same_display_and_replacement(std::string text,
                                                      std::optional<std::string> description,
                                                      SuggestionType type,
                                                      std::optional<Priority> priority);
  // A catalogue value: display and replacement are its value, the type is Argument.
  static Suggestion from_catalogue(CatalogueSuggestion suggestion);
  // Back to the catalogue form, for a template filter; the replacement and type are dropped.
  CatalogueSuggestion into_catalogue() &&;

  std::string_view display_text() const { return *display; }

  friend bool operator==(const Suggestion& a, const Suggestion& b);
};

struct MatchedSuggestion {
  Suggestion suggestion;
  base::MatchType match_type;

  std::optional<std::string> description() const { return suggestion.description; }

  friend bool operator==(const MatchedSuggestion&, const MatchedSuggestion&) = default;
};

// A listed file or folder before its entry is dropped.
struct PathSuggestion {
  completer::EngineDirEntry entry;
  MatchedSuggestion suggestion;
};

// The order completers sort by: display text with trailing "/" removed, byte by byte.
bool display_order_less(std::string_view a, std::string_view b);
void sort_in_display_order(std::vector<MatchedSuggestion>& suggestions);
void sort_in_display_order(std::vector<PathSuggestion>& suggestions);

std::string_view without_trailing_slashes(std::string_view text);

}  // namespace vorn::completion

// Only the display, the replacement and the match take part, so equal values hash alike.
template <>
struct std::hash<vorn::completion::MatchedSuggestion> {
  size_t operator()(const vorn::completion::MatchedSuggestion& matched) const noexcept;
};
