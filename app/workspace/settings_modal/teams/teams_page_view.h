#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/settings/teams/team.h"
#include "app/settings/teams/team_operations.h"
#include "app/settings/workflows/workflow.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/teams/teams_page_action.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/uniform_list.h"

namespace vorn::settings_modal {

// A team with one remove-button state per member, in the members' order.
struct TeamWithMouseStates {
  teams::Team team;
  std::vector<vuvodo::MouseStateHandle> member_mouse_states;

  static TeamWithMouseStates from(teams::Team team);
};

namespace teams_state {
// A load or a change is on its way; also the state before the first selection.
struct Loading {};
// The user belongs to no team and may create one.
struct NoTeam {};
// The user's teams, never empty; the page shows and acts on the first.
struct Loaded {
  TeamsViewOption view_option = TeamsViewOption::Workflows;
  std::vector<TeamWithMouseStates> teams;
};
struct Failed {
  std::string message;
};
}  // namespace teams_state

using TeamsState = std::variant<teams_state::Loading, teams_state::NoTeam, teams_state::Loaded,
                                teams_state::Failed>;

// The pointer and scroll states of the page's controls, kept across renders.
struct TeamsPageMouseHandles {
  vuvodo::MouseStateHandle copy_link_mouse_state;
  vuvodo::MouseStateHandle leave_team_mouse_state;
  vuvodo::MouseStateHandle create_team_mouse_state;
  vuvodo::UniformListStateHandle members_list_state = std::make_shared<vuvodo::UniformListState>();
  vuvodo::ScrollStateHandle members_scroll_state = std::make_shared<vuvodo::ScrollState>();
  vuvodo::UniformListStateHandle workflows_list_state =
      std::make_shared<vuvodo::UniformListState>();
  vuvodo::ScrollStateHandle workflows_scroll_state = std::make_shared<vuvodo::ScrollState>();
  vuvodo::MouseStateHandle members_tab_mouse_state;
  vuvodo::MouseStateHandle workflows_tab_mouse_state;
};

// The Teams page: creates a team for a user without one; otherwise shows the first team with
// its invite link, members and workflows, and leaves it or removes members. Every service call
// runs on the background pool; its result comes back to one of the callbacks below.
class TeamsPageView {
 public:
  using Event = std::monostate;
  using Action = TeamsPageAction;
  using Cx = vuvodo::ViewContext<TeamsPageView>;

  static TeamsPageView create(const GlobalResourceHandles& handles, Cx& cx);

  static std::string_view ui_name() { return "TeamsPageView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const TeamsPageAction& action, Cx& cx);
  // Empties the name field, shows the loading state and loads the teams and their workflows.
  void on_page_selected(Cx& cx);

  const TeamsState& state() const { return state_; }
  const std::optional<std::vector<workflows::Workflow>>& team_workflows() const {
    return team_workflows_;
  }
  const vuvodo::ViewHandle<editor::EditorView>& team_name_editor() const {
    return team_name_editor_;
  }
  const TeamsPageMouseHandles& mouse_handles() const { return mouse_handles_; }

 private:
  TeamsPageView(GlobalResourceHandles handles, vuvodo::ViewHandle<editor::EditorView> editor)
      : handles_(std::move(handles)), team_name_editor_(std::move(editor)) {}

  void load_user_teams(Cx& cx);
  void load_team_workflows(Cx& cx);
  void leave_team(Cx& cx);
  void create_team(Cx& cx);
  void remove_user_from_team(int64_t user_id, int64_t team_id, Cx& cx);
  void delete_workflow(int64_t workflow_id, Cx& cx);

  void on_user_teams_loaded(base::Result<std::optional<std::vector<teams::Team>>> teams, Cx& cx);
  void on_team_workflows_loaded(std::optional<std::vector<workflows::Workflow>> workflows, Cx& cx);
  void on_team_left(base::Result<bool> left, Cx& cx);
  void on_workflow_deleted(base::Result<bool> deleted, Cx& cx);
  void on_team_created(std::optional<teams::Team> team, Cx& cx);

  // Replaces the state; entering the loading or the failed state is logged once, here.
  void set_state(TeamsState state);
  // What a teams read hands the session database: the current team's workflows.
  std::optional<teams::SaveWorkflows> save_workflows() const;
  // The loaded page's body.
  vuvodo::ElementBox render_loaded(const teams_state::Loaded& loaded,
                                   const settings::Settings& settings,
                                   const vuvodo::AppContext& cx) const;
  vuvodo::ElementBox render_no_team(const settings::Settings& settings) const;

  GlobalResourceHandles handles_;
  TeamsPageMouseHandles mouse_handles_;
  vuvodo::ViewHandle<editor::EditorView> team_name_editor_;
  std::optional<std::vector<workflows::Workflow>> team_workflows_;
  TeamsState state_ = teams_state::Loading{};
};

}  // namespace vorn::settings_modal
