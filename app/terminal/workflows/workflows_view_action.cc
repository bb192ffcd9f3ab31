/*
 * Turns the panel's actions and events into short text for logs and formatters. Actions go through
 * a visitor with one overload per alternative, so a new action does not compile until it has a
 * text here.
 */
#include "app/terminal/workflows/workflows_view_action.h"

namespace vorn::workflows::view {

std::string debug_text(const WorkflowsViewAction& action) {
  struct Text {
    std::string operator()(const action::WorkflowItemClick& click) const {
      return fmt::format("WorkflowItemClick {{ index: {} }}", click.index);
    }
    std::string operator()(const action::Close&) const { return "Close"; }
    std::string operator()(const action::SetFocusedWorkflowType& set) const {
      return fmt::format("SetFocusedWorkflowType({}, {})", static_cast<int>(set.type.kind),
                         set.type.category_index);
    }
    std::string operator()(const action::Up&) const { return "Up"; }
    std::string operator()(const action::Down&) const { return "Down"; }
    std::string operator()(const action::FocusEditor&) const { return "FocusEditor"; }
  };
  return std::visit(Text{}, action);
}

std::string debug_text(const WorkflowsViewEvent& event) {
  // Anything other than WorkflowSelected falls through to "Close", so a third event type would
  // compile and print as Close until it gets its own branch.
  if (const auto* selected = std::get_if<event::WorkflowSelected>(&event)) {
    return fmt::format("WorkflowSelected({})", source_label(selected->source));
  }
  return "Close";
}

}  // namespace vorn::workflows::view
