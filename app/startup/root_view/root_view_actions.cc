// The window actions of the root view, and what the shared actions and the update poll reach
// the workspace through.

#include <utility>

#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/startup/root_view/root_view.h"
#include "app/startup/root_view/show_window.h"
#include "app/startup/root_view/window_actions.h"
#include "base/logging.h"

namespace vorn::root_view {
namespace {

// Created on the first call and reused afterwards.
spdlog::logger& root_view_actions_log() {
  static const auto logger = base::logger("vorn::root_view");
  return *logger;
}

}  // namespace

// Outside sign-in the URL is dropped unread. This method leaves state_ alone: the window moves on
// when the auth view emits its event, which create subscribed to.
bool RootView::handle_incoming_auth_url(const AuthUrl& url, Cx& cx) {
  if (!std::holds_alternative<auth_onboarding_state::Auth>(state_)) return true;
  base::Result<void> accepted =
      cx.update_view(auth_view_, [&](AuthView& view, AuthView::Cx& auth_cx) {
        return view.handle_auth_redirect(url.url, auth_cx);
      });
  // A rejected URL is only logged; the window stays on sign-in and the action still counts as
  // handled.
  if (!accepted) {
    root_view_actions_log().error("Unable to parse AuthResult from url: {}",
                                  accepted.error().to_string());
  }
  return true;
}

bool RootView::open_team_settings_menu(Cx& cx) {
  auto shown = workspace();
  if (!shown) {
    root_view_actions_log().error("Auth not complete before trying to open team settings menu");
    return true;
  }
  // The page is selected before the window is brought forward.
  cx.update_view(*shown, [](workspace::Workspace& view, workspace::Workspace::Cx& workspace_cx) {
    view.handle_action(workspace::wa::ShowSettingsPage{"Teams"}, workspace_cx);
  });
  show_window_and_focus_app(cx.app(), cx.window_id());
  return true;
}

bool RootView::handle_notification_click(const PaneViewLocator& pane, Cx& cx) {
  go_to_pane(*this, pane, cx);
  // Sent whether or not a workspace was there to show the pane.
  server::send_usage_event(telemetry::events::NotificationClicked{}, cx, *server_api_);
  return true;
}

// Without a workspace the path is dropped, not queued for later. The new tab gets a fresh, empty
// set of block lists.
void RootView::add_tab_with_path(std::optional<std::filesystem::path> path, Cx& cx) {
  auto shown = workspace();
  if (!shown) return;
  cx.update_view(*shown, [&](workspace::Workspace& view, workspace::Workspace::Cx& workspace_cx) {
    view.add_tab_with_path_internal(std::move(path), pane_group::SingleSession{},
                                    std::make_shared<const app_state::BlockLists>(), std::nullopt,
                                    workspace_cx);
  });
}

// Does nothing during sign-in or onboarding.
void RootView::focus_pane(const PaneViewLocator& pane, Cx& cx) {
  auto shown = workspace();
  if (!shown) return;
  cx.update_view(*shown, [&](workspace::Workspace& view, workspace::Workspace::Cx& workspace_cx) {
    view.focus_pane(pane.pane_group_id, pane.pane_id, workspace_cx);
  });
}

// A result that arrives before the workspace shows is not stored, unlike the server time below.
void RootView::take_update_check(const autoupdate::UpdateCheckResult& result, Cx& cx) {
  auto shown = workspace();
  if (!shown) return;
  cx.update_view(*shown, [&](workspace::Workspace& view, workspace::Workspace::Cx& workspace_cx) {
    view.handle_update_check(result, true, workspace_cx);
  });
}

void RootView::take_server_time(std::shared_ptr<const server::ServerTime> server_time, Cx& cx) {
  // Stored before the workspace test, so server_time() has it even during sign-in. The parameter
  // is null after the move, which is why the callback passes the member.
  server_time_ = std::move(server_time);
  auto shown = workspace();
  if (!shown) return;
  cx.update_view(*shown, [&](workspace::Workspace& view, workspace::Workspace::Cx& workspace_cx) {
    view.set_server_time(server_time_, workspace_cx);
  });
}

}  // namespace vorn::root_view
