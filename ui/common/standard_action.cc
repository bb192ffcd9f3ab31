/*
 * Gives each command the spelling of its enumerator, which the fmt formatter in the header prints.
 */
#include "ui/common/standard_action.h"

namespace vuvodo {

std::string_view standard_action_name(StandardAction action) {
  switch (action) {
    case StandardAction::Close:
      return "Close";
    case StandardAction::Hide:
      return "Hide";
    case StandardAction::HideOtherApps:
      return "HideOtherApps";
    case StandardAction::ShowAllApps:
      return "ShowAllApps";
    case StandardAction::Quit:
      return "Quit";
    case StandardAction::Zoom:
      return "Zoom";
    case StandardAction::Minimize:
      return "Minimize";
    case StandardAction::BringAllToFront:
      return "BringAllToFront";
    case StandardAction::ToggleFullScreen:
      return "ToggleFullScreen";
  }
  // Reached by a value outside the enumerators, such as one cast from 9; without a default case,
  // compilers can warn of an enumerator left out above.
  return "StandardAction(?)";
}

}  // namespace vuvodo
