#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "app/onboarding/survey/onboarding_view.h"
#include "app/services/autoupdate/update_poll_gate.h"
#include "app/services/autoupdate/updater.h"
#include "app/services/server/server_api.h"
#include "app/services/server/user.h"
#include "app/startup/root_view/auth_view.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/workspace/app_menus/menu_strip.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_args.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::root_view {

using survey::OnboardingView;

// What becomes the window's workspace once sign-in and onboarding are done: the workspace a
// sign-out kept alive, or the arguments to build one from when it is first needed.
namespace workspace_or_workspace_args {
struct Workspace {
  vuvodo::ViewHandle<workspace::Workspace> workspace;
};
struct WorkspaceArgs {
  workspace::WorkspaceArgs args;
};
}  // namespace workspace_or_workspace_args

using WorkspaceOrWorkspaceArgs = std::variant<workspace_or_workspace_args::Workspace,
                                              workspace_or_workspace_args::WorkspaceArgs>;

// The child the window shows, and what the next child needs.
namespace auth_onboarding_state {
struct Auth {
  WorkspaceOrWorkspaceArgs next;
};
struct Onboarding {
  WorkspaceOrWorkspaceArgs next;
};
struct Workspace {
  vuvodo::ViewHandle<workspace::Workspace> workspace;
};
}  // namespace auth_onboarding_state

using AuthOnboardingState =
    std::variant<auth_onboarding_state::Auth, auth_onboarding_state::Onboarding,
                 auth_onboarding_state::Workspace>;

// The top view of every window: the application's menus in a strip along the top, and below
// them the sign-in view, the onboarding view or the window's workspace. It also does the
// window's background work that is not the workspace's: the user refresh and the update poll.
class RootView {
 public:
  using Event = std::monostate;
  using Cx = vuvodo::ViewContext<RootView>;

  static std::string_view ui_name() { return "RootView"; }

  static RootView create(GlobalResourceHandles handles, workspace::NewWorkspaceSource source,
                         Cx& cx);
  RootView(RootView&&) = default;
  RootView& operator=(RootView&&) = default;

  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  // As the Window menu lists the window: its active tab's title, "Vorn" before the workspace
  // shows or while its tab has no title.
  std::string window_title(const vuvodo::AppContext& cx) const;
  // Gives the focus to the child shown.
  void focus(Cx& cx);
  void on_focus(Cx& cx) { focus(cx); }

  const AuthOnboardingState& state() const { return state_; }
  const vuvodo::ViewHandle<AuthView>& auth_view() const { return auth_view_; }
  const vuvodo::ViewHandle<OnboardingView>& onboarding_view() const { return onboarding_view_; }
  const vuvodo::ViewHandle<app_menus::MenuStrip>& menu_strip() const { return menu_strip_; }
  const std::shared_ptr<const server::ServerTime>& server_time() const { return server_time_; }
  // The workspace shown; none while sign-in or onboarding is.
  std::optional<vuvodo::ViewHandle<workspace::Workspace>> workspace() const;

  // Background results.
  void on_user_refreshed(server::FetchResult<server::User> result, Cx& cx);

  // Window actions; each counts as handled.
  bool sign_out(Cx& cx);
  // The user an earlier run kept was read only after the window opened on the sign-in screen:
  // the window goes on as at a start that found the user at once.
  bool take_stored_user(Cx& cx);
  bool handle_incoming_auth_url(const AuthUrl& url, Cx& cx);
  bool open_team_settings_menu(Cx& cx);
  bool handle_notification_click(const PaneViewLocator& pane, Cx& cx);

  // What the shared window actions and the update poll reach the workspace through.
  bool has_workspace() const { return workspace().has_value(); }
  void add_tab_with_path(std::optional<std::filesystem::path> path, Cx& cx);
  void focus_pane(const PaneViewLocator& pane, Cx& cx);
  std::shared_ptr<autoupdate::Updater> updater() const { return updater_; }
  autoupdate::UpdatePollGate& update_poll_gate() const { return *update_poll_gate_; }
  std::shared_ptr<server::ServerApi> server_api() const { return server_api_; }
  void take_update_check(const autoupdate::UpdateCheckResult& result, Cx& cx);
  void take_server_time(std::shared_ptr<const server::ServerTime> server_time, Cx& cx);

 private:
  RootView(AuthOnboardingState state, vuvodo::ViewHandle<AuthView> auth_view,
           vuvodo::ViewHandle<OnboardingView> onboarding_view,
           vuvodo::ViewHandle<app_menus::MenuStrip> menu_strip,
           const GlobalResourceHandles& handles);

  void handle_auth_view_event(Cx& cx);
  void handle_onboarding_view_event(Cx& cx);
  // Renews the signed-in user's tokens and account from the service.
  void refresh_user(Cx& cx);
  // The workspace a sign-out kept, or one built from the arguments.
  static vuvodo::ViewHandle<workspace::Workspace> workspace_of(WorkspaceOrWorkspaceArgs next,
                                                               Cx& cx);
  // The shortcut visibility goes into the settings from the background pool.
  static void toggle_shortcuts(bool visible, const watch::Sender<settings::Settings>& settings,
                               Cx& cx);

  AuthOnboardingState state_;
  std::shared_ptr<const server::ServerTime> server_time_;
  vuvodo::ViewHandle<AuthView> auth_view_;
  vuvodo::ViewHandle<OnboardingView> onboarding_view_;
  std::shared_ptr<server::ServerApi> server_api_;
  vuvodo::ViewHandle<app_menus::MenuStrip> menu_strip_;
  std::shared_ptr<autoupdate::Updater> updater_;
  std::shared_ptr<autoupdate::UpdatePollGate> update_poll_gate_;
  std::shared_ptr<server::SecureStorage> secure_storage_;
  vuvodo::ModelHandle<referral::ReferralThemeStatus> referral_theme_status_;
};

}  // namespace vorn::root_view
