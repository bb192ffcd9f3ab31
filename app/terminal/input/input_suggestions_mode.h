#pragma once

#include <string>
#include <variant>

#include "app/editor/text.h"

namespace vorn::terminal::input {

// Which menu the input shows. The completion menu's mode has no variant yet: nothing opens it.
namespace suggestions_mode {
// The history menu: opened with Up (prefix filter) or by the history search (fuzzy).
struct History {
  bool fuzzy = false;
  // Where the single cursor was and what the editor held when the menu opened: Escape and
  // Down past the newest entry put them back.
  editor::Point saved_cursor;
  std::string saved_text;
};
struct Closed {};
}  // namespace suggestions_mode

using InputSuggestionsMode = std::variant<suggestions_mode::Closed, suggestions_mode::History>;

}  // namespace vorn::terminal::input
