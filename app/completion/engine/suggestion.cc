/*
 * Builds suggestions, converts them to and from the catalogue form, and compares, sorts and hashes
 * them. The factories here all end in make(), which starts a suggestion with its word equal to its
 * replacement; callers then set the remaining fields. Both sorts use the display text without
 * trailing slashes as their key.
 */
#include "app/completion/engine/suggestion.h"

#include "base/stable_sort_by_key.h"

namespace vorn::completion {

std::string_view inspector_label(SuggestionType type) {
  switch (type) {
    case SuggestionType::Command:
      return "Command";
    case SuggestionType::Variable:
      return "Variable";
    case SuggestionType::Argument:
      return "Argument";
    case SuggestionType::Subcommand:
      return "Subcommand";
    case SuggestionType::Option:
      return "Option";
  }
  // Reached only by a value outside the enum, as every enumerator returns above.
  return "Argument";
}

Suggestion Suggestion::make(std::string display, std::string replacement,
                            std::optional<std::string> description, SuggestionType type,
                            std::optional<Priority> priority) {
  // Copied before the replacement is moved from below.
  std::string word = replacement;
  // The braces fill the fields by position, so this list must follow the order in which the struct
  // declares them. The three fixed values are kind, hidden and is_path.
  return {std::make_shared<const std::string>(std::move(display)),
          std::move(replacement),
          std::move(word),
          std::move(description),
          type,
          std::nullopt,
          priority,
          false,
          false};
}

Suggestion Suggestion::with_same_display_and_replacement(std::string text,
                                                         std::optional<std::string> description,
                                                         SuggestionType type,
                                                         std::optional<Priority> priority) {
  std::string replacement = text;
  return make(std::move(text), std::move(replacement), std::move(description), type, priority);
}

Suggestion Suggestion::from_catalogue(CatalogueSuggestion suggestion) {
  Suggestion made = with_same_display_and_replacement(
      std::move(suggestion.value), std::move(suggestion.description), SuggestionType::Argument,
      suggestion.priority);
  // make() has no parameter for these two, so they are set afterwards. Only value and description
  // were moved from, so the other members can still be read.
  made.kind = suggestion.kind;
  made.hidden = suggestion.is_hidden;
  return made;
}

// Consumes the suggestion: the description is moved out, but the display is copied because it is
// shared and const. The word and is_path are lost as well, so a round trip does not restore a
// path.
CatalogueSuggestion Suggestion::into_catalogue() && {
  return {*display, std::move(description), priority, kind, hidden};
}

bool operator==(const Suggestion& a, const Suggestion& b) {
  // Displays are compared by text, not by pointer, so two separately built suggestions can be
  // equal. Neither display may be null.
  return *a.display == *b.display && a.replacement == b.replacement && a.word == b.word &&
         a.description == b.description && a.suggestion_type == b.suggestion_type &&
         a.kind == b.kind && a.priority == b.priority && a.hidden == b.hidden &&
         a.is_path == b.is_path;
}

// "src//" becomes "src" and "/" becomes empty. The result is a view into the caller's text.
std::string_view without_trailing_slashes(std::string_view text) {
  while (text.ends_with('/')) text.remove_suffix(1);
  return text;
}

// With the slash kept, "src-a" would sort before "src/", since '-' is a smaller byte than '/'.
// Trimmed, "src" comes first.
bool display_order_less(std::string_view a, std::string_view b) {
  return without_trailing_slashes(a) < without_trailing_slashes(b);
}

// Stable, so items with equal keys, such as "src" and "src/", keep their order. The key views the
// shared display string, whose characters stay put when a suggestion is moved.
void sort_in_display_order(std::vector<MatchedSuggestion>& suggestions) {
  base::stable_sort_by_key(suggestions, [](const MatchedSuggestion& matched) {
    return without_trailing_slashes(matched.suggestion.display_text());
  });
}

void sort_in_display_order(std::vector<PathSuggestion>& suggestions) {
  base::stable_sort_by_key(suggestions, [](const PathSuggestion& path) {
    return without_trailing_slashes(path.suggestion.suggestion.display_text());
  });
}

}  // namespace vorn::completion

size_t std::hash<vorn::completion::MatchedSuggestion>::operator()(
    const vorn::completion::MatchedSuggestion& matched) const noexcept {
  // Dereferences the display, which must not be null. The mixing depends on order, so the display
  // and the replacement play different parts in the seed.
  size_t seed = std::hash<std::string>()(*matched.suggestion.display);
  auto mix = [&seed](size_t word) {
    seed ^= word + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  };
  mix(std::hash<std::string>()(matched.suggestion.replacement));
  mix(std::hash<base::MatchType>()(matched.match_type));
  return seed;
}
