#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::editor {

// A suggestion for the rest of the text and the part of it not yet typed, shown as ghost text
// after the cursor. While `ghost_text` is present the text is `buffer_text_at_set` followed by
// the part of `suggestion` that `ghost_text` lacks.
struct AutosuggestionState {
  std::string buffer_text_at_set;
  std::string suggestion;
  std::optional<std::string> ghost_text;

  static AutosuggestionState set(std::string buffer_text, std::string suggestion) {
    std::string ghost = suggestion;
    return {std::move(buffer_text), std::move(suggestion), std::move(ghost)};
  }

  // After an edit: shows what the typed text leaves of the suggestion, or nothing while the
  // text disagrees with it (agreeing again brings it back).
  void follow(std::string_view buffer_text);

  // Lines the ghost text takes: a trailing line feed adds none.
  std::size_t num_lines() const;
};

// What accepting a suggestion inserts, and the state left to show afterwards.
struct AcceptedAutosuggestion {
  std::string text;
  std::optional<AutosuggestionState> remaining;
};

// Accepts the whole ghost text or its first word (the word with the separators after it, or
// the leading separators alone). None, and the state gone, while no ghost text is shown.
std::optional<AcceptedAutosuggestion> accept_autosuggestion(AutosuggestionState state, bool whole);

}  // namespace vorn::editor
