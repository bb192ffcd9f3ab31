/*
 * Keeps the ghost text in step with the buffer and splits it when a part is accepted. follow works
 * it out anew from the two stored strings, so hiding it loses nothing and a later matching edit
 * restores it.
 */
#include "app/editor/view/autosuggestion_state.h"

#include <algorithm>

#include "app/editor/words.h"

namespace vorn::editor {

void AutosuggestionState::follow(std::string_view buffer_text) {
  if (buffer_text.substr(0, buffer_text_at_set.size()) != buffer_text_at_set) {
    ghost_text.reset();
    return;
  }
  const std::string_view typed = buffer_text.substr(buffer_text_at_set.size());
  // Typing past the end of the suggestion also ends here, as substr then yields a string shorter
  // than the typed one.
  if (std::string_view(suggestion).substr(0, typed.size()) != typed) {
    ghost_text.reset();
    return;
  }
  ghost_text = suggestion.substr(typed.size());
}

std::size_t AutosuggestionState::num_lines() const {
  if (!ghost_text || ghost_text->empty()) return 0;
  const auto line_feeds =
      static_cast<std::size_t>(std::count(ghost_text->begin(), ghost_text->end(), '\n'));
  // A last line without a line feed still counts: "a\nb" gives 1 + 1, "a\n" gives 1 + 0.
  return line_feeds + (ghost_text->back() == '\n' ? 0 : 1);
}

std::optional<AcceptedAutosuggestion> accept_autosuggestion(AutosuggestionState state, bool whole) {
  if (!state.ghost_text) return std::nullopt;
  if (whole) return AcceptedAutosuggestion{std::move(*state.ghost_text), std::nullopt};
  const auto [word, rest] = words::split_at_next_word_start(*state.ghost_text);
  AcceptedAutosuggestion accepted{std::string(word), std::nullopt};
  if (!rest.empty()) {
    // Copied before ghost_text is overwritten, since rest may point into it.
    std::string remainder(rest);
    state.ghost_text = std::move(remainder);
    accepted.remaining = std::move(state);
  }
  return accepted;
}

}  // namespace vorn::editor
