/*
 * Runs the dialog that saves a command to the user's team. `set_command` readies it for each
 * opening, and Add copies the two editors' text into a workflow and sends it from a background
 * task. The result comes back to the view with the number of the opening it began in, and one from
 * an earlier opening is dropped. Cancel, Escape in either editor and a successful Add all close
 * the dialog the same way, by emitting its event.
 */
#include "app/terminal/team_workflows/add_team_workflow_view.h"

#include <utility>

#include "app/editor/buffer.h"

namespace vorn::team_workflows::add_team_workflow {
namespace {

// Makes an editor with its own empty buffer and ties Escape in it to closing the dialog. Other
// editor events are ignored.
vuvodo::ViewHandle<editor::EditorView> add_team_editor(
    const watch::Receiver<settings::Settings>& settings,
    const watch::Receiver<settings::Lifecycle>& lifecycle, bool single_line,
    AddTeamWorkflowView::Cx& cx) {
  auto buffer = cx.add_model<editor::Buffer>(
      [](vuvodo::ModelContext<editor::Buffer>&) { return editor::Buffer(0, ""); });
  auto view = cx.add_typed_action_view<editor::EditorView>([&](editor::EditorView::Cx& editor_cx) {
    editor::EditorView editor = editor::EditorView::for_buffer(
        buffer, std::nullopt, settings, lifecycle, /*navigation_as_events=*/false, editor_cx);
    editor.single_line = single_line;
    return editor;
  });
  cx.subscribe_to_view(view, [](AddTeamWorkflowView&, const auto&,
                                const editor::EditorViewEvent& event, AddTeamWorkflowView::Cx& cx) {
    if (std::holds_alternative<editor::view_event::Escape>(event)) cx.emit(AddTeamWorkflowEvent{});
  });
  return view;
}

}  // namespace

std::string_view debug_text(AddTeamWorkflowAction action) {
  return action == AddTeamWorkflowAction::Add ? "Add" : "Cancel";
}

// Makes two requests in turn, since the second needs the team's id. It touches no view state,
// which lets it run off the view's thread with only its arguments.
AddResult add_team_command(teams::TeamsApi& teams, const std::optional<teams::SaveWorkflows>& save,
                           workflows::Workflow workflow) {
  auto team = teams.current_user_team(save);
  if (!team) return {AddOutcome::Failed, team.error().to_string()};
  // The lookup has two layers: the outer one fails when the request does, the inner one is empty
  // when the request worked but the user has no team.
  if (!*team) return {AddOutcome::NoTeam, {}};
  auto created = teams.create_team_workflow(std::move(workflow), (*team)->id);
  if (!created) return {AddOutcome::Failed, created.error().to_string()};
  return {AddOutcome::Added, {}};
}

AddTeamWorkflowView AddTeamWorkflowView::create(std::shared_ptr<teams::TeamsApi> teams,
                                                std::optional<teams::SaveWorkflows> teams_notifier,
                                                watch::Receiver<settings::Settings> settings,
                                                watch::Receiver<settings::Lifecycle> lifecycle,
                                                Cx& cx) {
  // Redraws the dialog on each settings change; nothing needs doing when the stream ends. This and
  // the editors below use `settings` before it is moved into the view.
  cx.spawn_stream_local(
      settings.subscribe(),
      [](AddTeamWorkflowView&, watch::ValueChange<settings::Settings>, Cx& view_cx) {
        view_cx.notify();
      },
      [](AddTeamWorkflowView&, Cx&) {});
  auto name_editor = add_team_editor(settings, lifecycle, /*single_line=*/true, cx);
  auto command_editor = add_team_editor(settings, lifecycle, /*single_line=*/false, cx);
  return AddTeamWorkflowView{
      .teams = std::move(teams),
      .teams_notifier = std::move(teams_notifier),
      .settings = std::move(settings),
      .name_editor = std::move(name_editor),
      .command_editor = std::move(command_editor),
      .add_mouse_state = {},
      .cancel_mouse_state = {},
      .adding = false,
      .failure = std::nullopt,
      .opening = 0,
  };
}

// Focus given to the dialog goes on to the name, the one field that starts out empty.
void AddTeamWorkflowView::on_focus(Cx& cx) {
  cx.focus(name_editor);
  cx.notify();
}

void AddTeamWorkflowView::handle_action(AddTeamWorkflowAction action, Cx& cx) {
  if (action == AddTeamWorkflowAction::Cancel) {
    cx.emit(AddTeamWorkflowEvent{});
    return;
  }
  add(cx);
}

// The same view and editors serve every opening, so whatever the last one left must be reset here.
void AddTeamWorkflowView::set_command(std::string_view command, Cx& cx) {
  // Makes the result of any Add still under way stale. That is why `adding` can be cleared next,
  // although the earlier request may not have finished.
  ++opening;
  adding = false;
  failure.reset();
  cx.update_view(name_editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.clear_buffer(editor_cx);
    view.set_autosuggestion("Command name", editor_cx);
  });
  cx.update_view(command_editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.clear_buffer(editor_cx);
    view.set_autosuggestion("Command", editor_cx);
    view.system_insert(command, editor::EditKind::SystemInsert, editor_cx);
  });
  cx.notify();
}

// Reads the fields on the view's side, then leaves the blocking requests to the task. An Add
// already under way makes this return at once, so a double click sends one request.
void AddTeamWorkflowView::add(Cx& cx) {
  if (adding || !teams) return;
  workflows::Workflow workflow;
  // Exactly as typed: a name of blanks is still a name.
  workflow.name = cx.view(name_editor).buffer_text(cx.app());
  workflow.command = cx.view(command_editor).buffer_text(cx.app());
  // Returns before any state changes, so an earlier failure message stays. A name of one space
  // passes, an empty one does not.
  if (workflow.name.empty() || workflow.command.empty()) return;
  adding = true;
  failure.reset();
  cx.notify();
  // The task owns what it uses: a shared pointer that keeps the service alive, and the workflow
  // moved in. The lambda is mutable so that it can move the workflow out again.
  cx.spawn(
      [teams = teams, save = teams_notifier, workflow = std::move(workflow)]() mutable {
        return add_team_command(*teams, save, std::move(workflow));
      },
      [at = opening](AddTeamWorkflowView& view, AddResult result, Cx& view_cx) {
        view.on_team_command_added(at, std::move(result), view_cx);
      });
}

void AddTeamWorkflowView::on_team_command_added(std::uint64_t at, AddResult result, Cx& cx) {
  // A stale result must not close the new opening, show its error there or clear the `adding` flag
  // of a newer request. The request itself is not undone.
  if (at != opening) return;
  // Cleared for every outcome, so the user can try again with the text still in the editors.
  adding = false;
  switch (result.outcome) {
    case AddOutcome::Added:
      cx.emit(AddTeamWorkflowEvent{});
      break;
    case AddOutcome::NoTeam:
      break;
    case AddOutcome::Failed:
      failure = "The workflow was not added: " + result.error;
      break;
  }
  cx.notify();
}

}  // namespace vorn::team_workflows::add_team_workflow
