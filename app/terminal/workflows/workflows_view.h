#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/editor/view/editor_view_event.h"
#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/settings/workflows/workflow.h"
#include "app/terminal/workflows/workflow_filter.h"
#include "app/terminal/workflows/workflow_groups.h"
#include "app/terminal/workflows/workflow_type.h"
#include "app/terminal/workflows/workflows_view_action.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/measured_list.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/uniform_list.h"

namespace vorn::workflows::view {

// A scrolled list's state, shared with every render.
struct ScrollableListState {
  vuvodo::ScrollStateHandle scroll = std::make_shared<vuvodo::ScrollState>();
  vuvodo::UniformListStateHandle list = std::make_shared<vuvodo::UniformListState>();
};

// The workflow rows' scrolled list: each row is as tall as its own command.
struct MeasuredListScrollState {
  vuvodo::ScrollStateHandle scroll = std::make_shared<vuvodo::ScrollState>();
  vuvodo::MeasuredListStateHandle list = std::make_shared<vuvodo::MeasuredListState>();
};

// The current team's workflows (empty without a team), or none when they could not be fetched.
// Blocks for the service: called off the main thread.
using TeamWorkflowsSource = std::function<std::optional<std::vector<Workflow>>()>;

// What the panel is made from; the input hands it over.
struct WorkflowsViewParts {
  watch::Receiver<settings::Settings> settings;
  std::shared_ptr<const server::ServerApi> server_api;
  // The built-in catalogue, read once.
  std::vector<Workflow> built_in;
  // Whether the panel hosts the natural-language search the empty list can point to.
  bool natural_language_search = false;
  // None: the panel has no team workflows.
  TeamWorkflowsSource team_workflows = {};
};

// The workflows panel of the panel over the input: every workflow known (built in, the user's,
// the repository's, the team's) by source and category in a sidebar, filtered by the panel's
// query, one row selected; the chosen one goes to the input. Choosing only inserts a command.
class WorkflowsView {
 public:
  using Event = WorkflowsViewEvent;
  using Action = WorkflowsViewAction;
  using Cx = vuvodo::ViewContext<WorkflowsView>;

  explicit WorkflowsView(watch::Receiver<settings::Settings> settings)
      : settings(std::move(settings)) {}
  static WorkflowsView create(WorkflowsViewParts parts, Cx& cx);

  // The bindings of the panel's own context.
  static void init(const vuvodo::App& app);

  // View.
  static std::string_view ui_name() { return "WorkflowsView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  vuvodo::AccessibilityContent accessibility_contents() const;
  void handle_action(const WorkflowsViewAction& action, Cx& cx);

  // Loads the repository's workflows when the session's directory is known.
  void on_load(const std::optional<std::string>& current_directory, Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, std::string_view text, Cx& cx);
  void handle_settings_update(const settings::Settings& next, const settings::Settings& previous,
                              Cx& cx);

  // The repository's workflows as read in the background; none outside a repository.
  void on_project_workflows_loaded(std::uint64_t generation,
                                   std::optional<std::vector<Workflow>> workflows, Cx& cx);
  // The team's workflows as fetched in the background; none keeps the last ones.
  void on_team_workflows_loaded(std::uint64_t generation,
                                std::optional<std::vector<Workflow>> workflows, Cx& cx);

  std::vector<WorkflowMatch> filtered_workflows() const {
    return filter_workflows(active_workflows, query);
  }
  void set_focused_workflow_type(const WorkflowType& type, Cx& cx);
  void select_workflow_item(std::size_t index, Cx& cx);
  void reset(Cx& cx);
  static bool team_on();

  watch::Receiver<settings::Settings> settings;
  std::shared_ptr<const server::ServerApi> server_api;
  MeasuredListScrollState list_scroll;
  ScrollableListState sidebar_scroll;
  WorkflowGroups workflow_groups;
  std::vector<ActiveWorkflow> active_workflows;
  std::vector<std::string> category_names;
  std::size_t selected_index = 0;
  std::vector<vuvodo::MouseStateHandle> row_mouse_states;
  std::vector<vuvodo::MouseStateHandle> link_mouse_states;
  WorkflowType focused_workflow_type = WorkflowType::all();
  std::string query;
  bool natural_language_search = false;
  TeamWorkflowsSource team_workflows;
  // Count repository and team loads: only the latest one's answer is kept.
  std::uint64_t project_generation = 0;
  std::uint64_t team_generation = 0;

 private:
  void compute_category_names_and_reset_type();
  void compute_active_workflows(Cx& cx);
  void workflow_highlighted(Cx& cx);
  void move_selection_up(Cx& cx);
  void move_selection_down(Cx& cx);
};

}  // namespace vorn::workflows::view
