/*
 * Keeps the state of the Teams page and moves it along as the user acts and the service answers.
 * Selecting the page sets Loading and starts two independent requests, one for the teams and one
 * for the workflows. Each request is spawned with its own copies of what it needs, and its result
 * comes back to a handler that picks the next state and asks for a redraw or a further load.
 * Leaving, removing and creating set Loading before they send, and the first two need a loaded
 * team, so repeating them meanwhile has no effect. State changes go through set_state, which logs
 * them, except for a switch of tabs, which edits the loaded state in place.
 */
#include "app/workspace/settings_modal/teams/teams_page_view.h"

#include <type_traits>

#include "app/editor/buffer.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/workspace/persistence/team_workflows_saver.h"
#include "base/logging.h"

namespace vorn::settings_modal {
namespace {

namespace ts = teams_state;
using TeamEvent = teams::telemetry::Event;

// Created on first use and kept for the rest of the run. The tests capture the log by this name.
spdlog::logger& teams_page_log() {
  static const auto logger = base::logger("vorn::settings_modal::teams_page");
  return *logger;
}

// Maps an action to its usage event. Of the data in an action only the chosen tab is passed on;
// links and ids are left out. The last branch takes every action not named before it, so a new
// kind of action needs its own branch or it is reported as DeletedWorkflow.
TeamEvent team_event_of(const TeamsPageAction& action) {
  return std::visit(
      [](const auto& value) -> TeamEvent {
        using T = std::decay_t<decltype(value)>;
        using Kind = TeamEvent::Kind;
        if constexpr (std::is_same_v<T, TeamsPageAction::LeaveTeam>) {
          return {Kind::Left};
        } else if constexpr (std::is_same_v<T, TeamsPageAction::CopyLink>) {
          return {Kind::LinkCopied};
        } else if constexpr (std::is_same_v<T, TeamsPageAction::CreateTeam>) {
          return {Kind::Created};
        } else if constexpr (std::is_same_v<T, TeamsPageAction::ChangeViewOption>) {
          return {Kind::ChangedViewOption, value.option};
        } else if constexpr (std::is_same_v<T, TeamsPageAction::RemoveUserFromTeam>) {
          return {Kind::RemovedUserFromTeam};
        } else {
          return {Kind::DeletedWorkflow};
        }
      },
      action.value);
}

}  // namespace

// The states are made first, because the member count has to be read before the team is moved
// away.
TeamWithMouseStates TeamWithMouseStates::from(teams::Team team) {
  std::vector<vuvodo::MouseStateHandle> states(team.members.size());
  return {std::move(team), std::move(states)};
}

// Builds the editor for the team name before the page, which then holds its handle. The page is
// redrawn when the settings change and whenever the text is edited.
TeamsPageView TeamsPageView::create(const GlobalResourceHandles& handles, Cx& cx) {
  handles.settings.receiver.notify_view_on_change(cx);
  const float font_size = handles.settings.receiver.read()->ui_font_size;
  auto buffer = cx.template add_model<editor::Buffer>(
      [](vuvodo::ModelContext<editor::Buffer>&) { return editor::Buffer(0, ""); });
  auto editor =
      cx.template add_typed_action_view<editor::EditorView>([&](editor::EditorView::Cx& ecx) {
        editor::EditorView view = editor::EditorView::for_buffer(
            buffer, font_size, handles.settings.receiver, handles.lifecycle.receiver, false, ecx);
        view.single_line = true;
        return view;
      });
  editor.update(cx, [](editor::EditorView& view, editor::EditorView::Cx& ecx) {
    view.clear_buffer_and_reset_undo(ecx);
    view.set_autosuggestion("Your amazing team name", ecx);
  });
  cx.subscribe_to_view(
      editor, [](TeamsPageView&, const auto&, const editor::EditorViewEvent& event, Cx& cx) {
        if (std::holds_alternative<editor::view_event::Edited>(event)) cx.notify();
      });
  return TeamsPageView(handles, std::move(editor));
}

// Logging here and not while drawing gives one line per change, however often the page is redrawn.
// Going from Loading to Loading logs nothing, whereas every failure is logged.
void TeamsPageView::set_state(TeamsState state) {
  if (std::holds_alternative<ts::Loading>(state) && !std::holds_alternative<ts::Loading>(state_)) {
    teams_page_log().info("Teams page loading teams!");
  }
  if (const auto* failed = std::get_if<ts::Failed>(&state)) {
    teams_page_log().info("Teams page error: {}", failed->message);
  }
  // Moved last, since failed points into the parameter.
  state_ = std::move(state);
}

// Starts the page afresh, with an empty field. The workflows from an earlier visit are kept until
// a new list arrives.
void TeamsPageView::on_page_selected(Cx& cx) {
  cx.focus(team_name_editor_);
  set_state(ts::Loading{});
  team_name_editor_.update(cx, [](editor::EditorView& view, editor::EditorView::Cx& ecx) {
    view.clear_buffer_and_reset_undo(ecx);
  });
  load_user_teams(cx);
  load_team_workflows(cx);
  cx.notify();
}

// Passes the focus on to the name field only without a team, the one state in which the field is
// drawn.
void TeamsPageView::on_focus(Cx& cx) {
  if (!std::holds_alternative<ts::NoTeam>(state_)) return;
  cx.focus(team_name_editor_);
  cx.notify();
}

void TeamsPageView::handle_action(const TeamsPageAction& action, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, TeamsPageAction::LeaveTeam>) {
          leave_team(cx);
        } else if constexpr (std::is_same_v<T, TeamsPageAction::CopyLink>) {
          cx.app().platform->write_to_clipboard(value.link);
        } else if constexpr (std::is_same_v<T, TeamsPageAction::CreateTeam>) {
          create_team(cx);
        } else if constexpr (std::is_same_v<T, TeamsPageAction::ChangeViewOption>) {
          // Ignored unless a team is loaded.
          if (auto* loaded = std::get_if<ts::Loaded>(&state_)) loaded->view_option = value.option;
          cx.notify();
        } else if constexpr (std::is_same_v<T, TeamsPageAction::RemoveUserFromTeam>) {
          remove_user_from_team(value.user_id, value.team_id, cx);
        } else {
          delete_workflow(value.workflow_id, cx);
        }
      },
      action.value);
  // Sent for every action once it has been handled, without waiting for the request it started:
  // Created means that the button was used, not that the team exists.
  server::send_usage_event(telemetry::events::TeamsEvent{team_event_of(action)}, cx,
                           *handles_.server_api);
}

std::optional<teams::SaveWorkflows> TeamsPageView::save_workflows() const {
  return sqlite::team_workflows_saver(handles_.model_event_sender);
}

// The work captures a shared pointer to the api and not the page. The page is handed to the second
// callback as an argument.
void TeamsPageView::load_user_teams(Cx& cx) {
  cx.spawn([api = handles_.teams_api, save = save_workflows()] { return api->user_teams(save); },
           [](TeamsPageView& self, base::Result<std::optional<std::vector<teams::Team>>> teams,
              Cx& cx) { self.on_user_teams_loaded(std::move(teams), cx); });
}

void TeamsPageView::load_team_workflows(Cx& cx) {
  cx.spawn(
      [api = handles_.teams_api, save = save_workflows()] {
        // An error becomes nullopt, which the handler ignores, so failing to load workflows does
        // not disturb the page.
        auto workflows = api->get_team_workflows(save);
        return workflows ? std::optional(std::move(*workflows)) : std::nullopt;
      },
      [](TeamsPageView& self, std::optional<std::vector<workflows::Workflow>> workflows, Cx& cx) {
        self.on_team_workflows_loaded(std::move(workflows), cx);
      });
}

void TeamsPageView::leave_team(Cx& cx) {
  const auto* loaded = std::get_if<ts::Loaded>(&state_);
  if (loaded == nullptr) return;
  // Must be read before set_state, which replaces the state that loaded points into.
  const int64_t team_id = loaded->teams.front().team.id;
  set_state(ts::Loading{});
  cx.notify();
  cx.spawn([api = handles_.teams_api, team_id] { return api->leave_team(team_id); },
           [](TeamsPageView& self, base::Result<bool> left, Cx& cx) {
             self.on_team_left(std::move(left), cx);
           });
}

void TeamsPageView::remove_user_from_team(int64_t user_id, int64_t team_id, Cx& cx) {
  // Both ids come from the action, so the state is only tested. Success and failure are handled as
  // for leaving, including the reload of the teams.
  if (!std::holds_alternative<ts::Loaded>(state_)) return;
  set_state(ts::Loading{});
  cx.notify();
  cx.spawn([api = handles_.teams_api, user_id,
            team_id] { return api->remove_user_from_team(user_id, team_id); },
           [](TeamsPageView& self, base::Result<bool> removed, Cx& cx) {
             self.on_team_left(std::move(removed), cx);
           });
}

void TeamsPageView::create_team(Cx& cx) {
  // The name is read now, as the work runs later without access to the view. The lambda is mutable
  // so that it can move the name on.
  std::string name = cx.view(team_name_editor_).buffer_text(cx);
  set_state(ts::Loading{});
  cx.notify();
  cx.spawn(
      [api = handles_.teams_api, name = std::move(name)]() mutable {
        auto team = api->create_team(std::move(name));
        return team ? std::optional(std::move(*team)) : std::nullopt;
      },
      [](TeamsPageView& self, std::optional<teams::Team> team, Cx& cx) {
        self.on_team_created(std::move(team), cx);
      });
}

void TeamsPageView::delete_workflow(int64_t workflow_id, Cx& cx) {
  // The state is left alone, so the team stays visible while the workflow is being deleted.
  cx.notify();
  cx.spawn([api = handles_.teams_api, workflow_id] { return api->delete_workflow(workflow_id); },
           [](TeamsPageView& self, base::Result<bool> deleted, Cx& cx) {
             self.on_workflow_deleted(std::move(deleted), cx);
           });
}

void TeamsPageView::on_user_teams_loaded(
    base::Result<std::optional<std::vector<teams::Team>>> teams, Cx& cx) {
  // Three outcomes: an error is shown as Failed, no list or an empty one means NoTeam, and
  // anything else gives a Loaded with at least one team, as render_loaded requires.
  if (!teams) {
    set_state(ts::Failed{teams.error().to_string()});
  } else if (!*teams || (*teams)->empty()) {
    set_state(ts::NoTeam{});
  } else {
    ts::Loaded loaded;
    for (teams::Team& team : **teams) loaded.teams.push_back(TeamWithMouseStates::from(team));
    set_state(std::move(loaded));
  }
  // Comes after set_state because on_focus looks at the state to decide whether the name field
  // gets the focus.
  cx.focus_self();
  cx.notify();
}

void TeamsPageView::on_team_workflows_loaded(
    std::optional<std::vector<workflows::Workflow>> workflows, Cx& cx) {
  // After a failed request the earlier list stays. An empty list does replace it.
  if (!workflows) return;
  if (workflows->empty()) teams_page_log().info("No workflows yet");
  team_workflows_ = std::move(workflows);
  cx.notify();
}

void TeamsPageView::on_team_left(base::Result<bool> left, Cx& cx) {
  // The state stays Loading until the reload answers, so the page never shows the old team again.
  // An answer of false and an error both fail, but only the error has a text to append.
  if (left && *left) {
    load_user_teams(cx);
    return;
  }
  set_state(ts::Failed{left ? std::string("Failed to leave the team")
                            : "Failed to leave the team, error: " + left.error().to_string()});
  cx.focus_self();
  cx.notify();
}

void TeamsPageView::on_workflow_deleted(base::Result<bool> deleted, Cx& cx) {
  // Reloads the workflows alone; the state does not change.
  if (deleted && *deleted) {
    load_team_workflows(cx);
    return;
  }
  set_state(ts::Failed{deleted
                           ? std::string("Failed to delete workflow")
                           : "Failed to delete workflow, error: " + deleted.error().to_string()});
  cx.notify();
}

// Shows the team from the answer itself, without reading the list of teams again.
void TeamsPageView::on_team_created(std::optional<teams::Team> team, Cx& cx) {
  if (team) {
    ts::Loaded loaded;
    loaded.teams.push_back(TeamWithMouseStates::from(std::move(*team)));
    set_state(std::move(loaded));
  } else {
    set_state(ts::Failed{"Failed to create a team"});
  }
  cx.focus_self();
  cx.notify();
}

}  // namespace vorn::settings_modal
