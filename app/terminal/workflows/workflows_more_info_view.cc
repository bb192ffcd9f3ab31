/*
 * Holds the info box's state: whether it is expanded and which argument is selected. Actions and
 * key presses change that state here, and render reads it to draw the box.
 */
#include "app/terminal/workflows/workflows_more_info_view.h"

#include <utility>

namespace vorn::workflows::view {

// The parameters have the members' names and are moved from, so argument_count and is_expanded
// read through this->. That works because both are declared after the members they read.
WorkflowsMoreInfoView::WorkflowsMoreInfoView(watch::Receiver<settings::Settings> settings,
                                             Workflow workflow, WorkflowSource source,
                                             std::string command_text,
                                             ArgumentRanges argument_ranges)
    : settings(std::move(settings)),
      workflow(std::move(workflow)),
      source(source),
      command_text(std::move(command_text)),
      argument_ranges(std::move(argument_ranges)),
      argument_count(this->workflow.arguments.size()),
      is_expanded(this->settings.read()->workflows_box_open) {}

WorkflowsMoreInfoView WorkflowsMoreInfoView::create(watch::Receiver<settings::Settings> settings,
                                                    Workflow workflow, WorkflowSource source,
                                                    std::string command_text,
                                                    ArgumentRanges argument_ranges, Cx& cx) {
  // Must come before `settings` is moved into the view.
  settings.notify_view_on_change(cx);
  return WorkflowsMoreInfoView(std::move(settings), std::move(workflow), source,
                               std::move(command_text), std::move(argument_ranges));
}

void WorkflowsMoreInfoView::handle_action(const WorkflowsInfoBoxViewAction&, Cx& cx) {
  is_expanded = !is_expanded;
  cx.notify();
}

void WorkflowsMoreInfoView::select_next_argument() {
  // The zero check also protects the modulo below.
  if (argument_count == 0 || !highlight_selected) return;
  // With three arguments the selection goes 0, 1, 2 and back to 0.
  selected_argument = (selected_argument + 1) % argument_count;
}

std::optional<std::string> WorkflowsMoreInfoView::accessibility_description() const {
  // The bounds check covers a workflow without arguments, where selected_argument is still 0.
  if (!highlight_selected || selected_argument >= workflow.arguments.size()) return std::nullopt;
  return "Selected Workflow argument " + workflow.arguments[selected_argument].name;
}

}  // namespace vorn::workflows::view
