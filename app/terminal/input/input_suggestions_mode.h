#pragma once

#include <string>
#include <variant>

#include "app/completion/engine/suggestion_results.h"
#include "app/editor/text.h"

namespace vorn::terminal::input {

// Which menu the input shows.
namespace suggestions_mode {
// The history menu: opened with Up (prefix filter) or by the history search (fuzzy).
struct History {
  bool fuzzy = false;
  // Where the single cursor was and what the editor held when the menu opened: Escape and
  // Down past the newest entry put them back.
  editor::Point saved_cursor;
  std::string saved_text;
};
// The completion menu over the results of one request.
struct TabCompletion {
  // Where the completed word starts, in bytes.
  std::size_t replacement_start = 0;
  // The text before the cursor when the menu opened; editing before its end closes the menu.
  std::string query_prefix;
  completion::SuggestionResults results;
};
struct Closed {};
}  // namespace suggestions_mode

using InputSuggestionsMode = std::variant<suggestions_mode::Closed, suggestions_mode::History,
                                          suggestions_mode::TabCompletion>;

}  // namespace vorn::terminal::input
