#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/settings/workflows/workflow.h"
#include "app/terminal/workflows/workflow_command_fill.h"
#include "app/terminal/workflows/workflow_groups.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workflows::view {

namespace info_box_action {
struct CollapseOrExpand {
  friend bool operator==(const CollapseOrExpand&, const CollapseOrExpand&) = default;
};
}  // namespace info_box_action

using WorkflowsInfoBoxViewAction = std::variant<info_box_action::CollapseOrExpand>;

// The box over the input that explains an inserted workflow: its name and source, the command
// with its arguments highlighted and what each argument means. The input drives which argument
// is selected and whether its placeholders are still intact.
class WorkflowsMoreInfoView {
 public:
  using Event = int;
  using Action = WorkflowsInfoBoxViewAction;
  using Cx = vuvodo::ViewContext<WorkflowsMoreInfoView>;

  struct ButtonMouseStates {
    vuvodo::MouseStateHandle collapse_button;
    vuvodo::MouseStateHandle source_link;
  };

  WorkflowsMoreInfoView(watch::Receiver<settings::Settings> settings, Workflow workflow,
                        WorkflowSource source, std::string command_text,
                        ArgumentRanges argument_ranges);
  // Redrawn on every settings change; expanded as the user last left it.
  static WorkflowsMoreInfoView create(watch::Receiver<settings::Settings> settings,
                                      Workflow workflow, WorkflowSource source,
                                      std::string command_text, ArgumentRanges argument_ranges,
                                      Cx& cx);

  static std::string_view ui_name() { return "WorkflowsInfoBoxView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const WorkflowsInfoBoxViewAction& action, Cx& cx);

  // Shift-Tab: the next argument, wrapping, while the placeholders are intact.
  void select_next_argument();
  // "Selected Workflow argument " and the name, while one is selected and highlighted.
  std::optional<std::string> accessibility_description() const;

  watch::Receiver<settings::Settings> settings;
  Workflow workflow;
  WorkflowSource source;
  std::string command_text;
  ArgumentRanges argument_ranges;
  ButtonMouseStates mouse_states;
  std::size_t selected_argument = 0;
  std::size_t argument_count = 0;
  bool highlight_selected = true;
  bool is_expanded = true;
};

}  // namespace vorn::workflows::view

template <>
struct fmt::formatter<vorn::workflows::view::WorkflowsInfoBoxViewAction>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::workflows::view::WorkflowsInfoBoxViewAction&, format_context& cx) const {
    return fmt::formatter<std::string_view>::format("CollapseOrExpand", cx);
  }
};
