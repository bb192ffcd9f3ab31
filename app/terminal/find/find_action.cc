/*
 * Gives the find bar's actions their names as text, which the fmt formatter for FindAction prints.
 * The names are string literals, so the returned view stays valid for the whole program.
 */
#include "app/terminal/find/find_action.h"

namespace vorn::terminal::find {

std::string_view debug_text(FindAction action) {
  switch (action) {
    case FindAction::Up:
      return "Up";
    case FindAction::Down:
      return "Down";
    case FindAction::Close:
      return "Close";
    case FindAction::ToggleFindInBlock:
      return "ToggleFindInBlock";
    case FindAction::ToggleCaseSensitivity:
      return "ToggleCaseSensitivity";
    case FindAction::ToggleRegexSearch:
      return "ToggleRegexSearch";
    case FindAction::CmdG:
      return "CmdG";
    case FindAction::CmdShiftG:
      return "CmdShiftG";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "FindAction";
}

}  // namespace vorn::terminal::find
