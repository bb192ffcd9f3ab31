#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/editor/view/editor_view.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/teams/team_operations.h"
#include "app/settings/watch/channel.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::team_workflows::add_team_workflow {

enum class AddTeamWorkflowAction : std::uint8_t { Add = 0, Cancel = 1 };
std::string_view debug_text(AddTeamWorkflowAction action);

// "Close me": the terminal view hides the dialog.
struct AddTeamWorkflowEvent {};

// How one Add ended, as the background task saw it.
enum class AddOutcome : std::uint8_t { Added = 0, NoTeam = 1, Failed = 2 };
struct AddResult {
  AddOutcome outcome = AddOutcome::Failed;
  // What went wrong, for Failed.
  std::string error;
};

// Looks up the user's team and adds the workflow to it. Blocks for the service.
AddResult add_team_command(teams::TeamsApi& teams, const std::optional<teams::SaveWorkflows>& save,
                           workflows::Workflow workflow);

// The small dialog that saves a block's command as a workflow of the user's team: a name, the
// command (editable), Cancel and Add. A failed request leaves it open with the user's text and
// says why.
class AddTeamWorkflowView {
 public:
  using Event = AddTeamWorkflowEvent;
  using Action = AddTeamWorkflowAction;
  using Cx = vuvodo::ViewContext<AddTeamWorkflowView>;

  // No `teams` means no team: Add does nothing.
  static AddTeamWorkflowView create(std::shared_ptr<teams::TeamsApi> teams,
                                    std::optional<teams::SaveWorkflows> teams_notifier,
                                    watch::Receiver<settings::Settings> settings,
                                    watch::Receiver<settings::Lifecycle> lifecycle, Cx& cx);

  static std::string_view ui_name() { return "AddTeamWorkflowView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(AddTeamWorkflowAction action, Cx& cx);

  // Readies the dialog for a block: no name, the block's command.
  void set_command(std::string_view command, Cx& cx);
  void on_team_command_added(std::uint64_t opening, AddResult result, Cx& cx);

  std::shared_ptr<teams::TeamsApi> teams;
  std::optional<teams::SaveWorkflows> teams_notifier;
  watch::Receiver<settings::Settings> settings;
  vuvodo::ViewHandle<editor::EditorView> name_editor;
  vuvodo::ViewHandle<editor::EditorView> command_editor;
  vuvodo::MouseStateHandle add_mouse_state;
  vuvodo::MouseStateHandle cancel_mouse_state;
  // An Add under way; another Add waits for it.
  bool adding = false;
  // Why the last Add failed; cleared by the next one.
  std::optional<std::string> failure;
  // Counts openings: an Add's end only closes the opening it was made in.
  std::uint64_t opening = 0;

 private:
  void add(Cx& cx);
};

}  // namespace vorn::team_workflows::add_team_workflow

template <>
struct fmt::formatter<vorn::team_workflows::add_team_workflow::AddTeamWorkflowAction>
    : fmt::formatter<std::string_view> {
  auto format(vorn::team_workflows::add_team_workflow::AddTeamWorkflowAction action,
              format_context& cx) const {
    return fmt::formatter<std::string_view>::format(
        vorn::team_workflows::add_team_workflow::debug_text(action), cx);
  }
};
