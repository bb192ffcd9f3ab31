/*
 * Drives a window's top view as a state machine over sign-in, onboarding and workspace. The
 * starting state comes from the user the server API holds and from the build's flags; child view
 * events, sign-out and a late stored user then move it on. Each transition hands the pending
 * `next` value from the old state to the new one, so a window builds its workspace at most once
 * and gets the same one back after a sign-out. Slow work goes through cx.spawn, whose second
 * callback receives the view again to apply the result.
 */
#include "app/startup/root_view/root_view.h"

#include <utility>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/settings/read_user_defaults.h"
#include "app/startup/root_view/update_poll.h"
#include "app/workspace/changelog_view.h"
#include "app/workspace/persistence/team_workflows_saver.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"

namespace vorn::root_view {
namespace {

namespace state = auth_onboarding_state;
namespace next = workspace_or_workspace_args;
using workspace::Workspace;

spdlog::logger& root_view_log() {
  static const auto logger = base::logger("vorn::root_view");
  return *logger;
}

// Sign-in needs the service: a build that names none opens every window without a user, and
// nothing is sent for it.
bool sign_in_skipped() {
  return channel::ChannelState::skip_login() || channel::ChannelState::server_root_url().empty();
}

// The build callback captures args by reference and moves from it, so it has to run before this
// function returns.
vuvodo::ViewHandle<Workspace> build_workspace(workspace::WorkspaceArgs args, RootView::Cx& cx) {
  return cx.add_typed_action_view<Workspace>([&](Workspace::Cx& workspace_cx) {
    return Workspace::create(std::move(args), workspace_cx);
  });
}

}  // namespace

// Copies the shared services it needs out of handles and keeps no reference to it. server_time_
// starts null and stays so until take_server_time is called.
RootView::RootView(AuthOnboardingState state, vuvodo::ViewHandle<AuthView> auth_view,
                   vuvodo::ViewHandle<OnboardingView> onboarding_view,
                   vuvodo::ViewHandle<app_menus::MenuStrip> menu_strip,
                   const GlobalResourceHandles& handles)
    : state_(std::move(state)),
      auth_view_(std::move(auth_view)),
      onboarding_view_(std::move(onboarding_view)),
      server_api_(handles.server_api),
      menu_strip_(std::move(menu_strip)),
      updater_(handles.updater),
      update_poll_gate_(handles.update_poll_gate),
      secure_storage_(handles.secure_storage),
      referral_theme_status_(handles.referral_theme_status) {}

// Child views and subscriptions are set up before a RootView exists, so the event handlers capture
// nothing and reach the view through their self argument. The work that needs the finished object
// comes last.
RootView RootView::create(GlobalResourceHandles handles, workspace::NewWorkspaceSource source,
                          Cx& cx) {
  const watch::Channel<settings::Settings> settings = handles.settings;
  // Without a store there is nothing to read or write: the shortcuts stay as they are.
  if (handles.user_defaults) {
    // Callable here because toggle_shortcuts is static.
    toggle_shortcuts(settings::read_shortcuts_writing_default(*handles.user_defaults),
                     settings.sender, cx);
  }

  auto auth_view = cx.add_typed_action_view<AuthView>([&](AuthView::Cx& auth_cx) {
    return AuthView::create(handles.server_api, handles.secure_storage, handles.teams_api,
                            sqlite::team_workflows_saver(handles.model_event_sender),
                            handles.crash_reports, settings.receiver, auth_cx);
  });
  cx.subscribe_to_view(auth_view, [](RootView& self, const auto&, const AuthView::Event&, Cx& cx) {
    self.handle_auth_view_event(cx);
  });

  const bool skipped = sign_in_skipped();
  const bool signed_in = handles.server_api->user().has_value();
  // With a service and no user the window starts in Auth; with a user, or sign-in skipped, it
  // starts in Onboarding if ForceWelcomeScreen is on, otherwise in Workspace. Only that last case
  // builds the workspace now; the others carry the arguments along. source is moved from here and
  // must not be used further down.
  AuthOnboardingState chosen = [&]() -> AuthOnboardingState {
    next::WorkspaceArgs args{workspace::WorkspaceArgs{std::move(source), handles, nullptr}};
    // Tested before the welcome flag, so a signed-out window begins at sign-in even with
    // ForceWelcomeScreen on.
    if (!skipped && !signed_in) return state::Auth{std::move(args)};
    if (features::is_enabled(features::FeatureFlag::ForceWelcomeScreen)) {
      return state::Onboarding{std::move(args)};
    }
    return state::Workspace{build_workspace(std::move(args.args), cx)};
  }();

  // Made whatever the starting state, like the auth view: later transitions change only state_ and
  // expect both handles to be there.
  auto onboarding_view = cx.add_view<OnboardingView>([&](OnboardingView::Cx& onboarding_cx) {
    return OnboardingView::create(settings.receiver, handles.lifecycle.receiver, handles.server_api,
                                  onboarding_cx);
  });
  cx.subscribe_to_view(onboarding_view,
                       [](RootView& self, const auto&, const OnboardingView::Event&, Cx& cx) {
                         self.handle_onboarding_view_event(cx);
                       });
  auto menu_strip =
      cx.add_typed_action_view<app_menus::MenuStrip>([&](app_menus::MenuStrip::Cx& strip_cx) {
        return app_menus::MenuStrip::create(settings.receiver, strip_cx);
      });

  RootView root(std::move(chosen), std::move(auth_view), std::move(onboarding_view),
                std::move(menu_strip), handles);

  // Holds only for a window that starts in Workspace; one that starts at sign-in or onboarding
  // skips this check.
  if (auto shown = root.workspace();
      shown && features::is_enabled(features::FeatureFlag::Changelog)) {
    if (const auto& changelog = cx.view(*shown).changelog_modal()) {
      cx.update_view(
          cx.view(*changelog).child(),
          [](workspace::ChangelogView& view, vuvodo::ViewContext<workspace::ChangelogView>& vcx) {
            view.check_for_changelog(workspace::ChangelogRequestType::Automatic, vcx);
          });
    }
  }
  // A user that is present while sign-in is skipped is not refreshed, so no request goes out for
  // it.
  if (!skipped && signed_in) root.refresh_user(cx);
  if (features::is_enabled(features::FeatureFlag::Autoupdate)) poll_for_updates(root, cx);
  return root;
}

// The request owns a shared pointer to the server API, so it does not depend on the view while it
// runs.
void RootView::refresh_user(Cx& cx) {
  cx.spawn([server_api = server_api_] { return server_api->refresh_user(); },
           [](RootView& self, server::FetchResult<server::User> result, Cx& cx) {
             self.on_user_refreshed(std::move(result), cx);
           });
}

// Consumes next. A kept handle is returned as it is, with its sessions; arguments are spent on
// building a new workspace.
vuvodo::ViewHandle<Workspace> RootView::workspace_of(WorkspaceOrWorkspaceArgs next, Cx& cx) {
  if (auto* kept = std::get_if<next::Workspace>(&next)) return std::move(kept->workspace);
  return build_workspace(std::move(std::get<next::WorkspaceArgs>(next).args), cx);
}

void RootView::toggle_shortcuts(bool visible, const watch::Sender<settings::Settings>& settings,
                                Cx& cx) {
  // The sender is captured by copy, since the task may outlive the caller's reference. Only the
  // shortcuts field changes; other settings keep their current values.
  cx.spawn(
      [settings, visible] {
        settings.update([&](settings::Settings& next) { next.shortcuts = visible; });
      },
      [](RootView&, Cx&) {});
}

std::optional<vuvodo::ViewHandle<Workspace>> RootView::workspace() const {
  if (const auto* shown = std::get_if<state::Workspace>(&state_)) return shown->workspace;
  return std::nullopt;
}

std::string RootView::window_title(const vuvodo::AppContext& cx) const {
  const std::optional<vuvodo::ViewHandle<Workspace>> shown = workspace();
  if (!shown) return "Vorn";
  const Workspace& workspace = cx.view(*shown);
  // Guards the index below, including a workspace without tabs: index 0 with 0 tabs gives "Vorn".
  if (workspace.active_tab_index() >= workspace.tabs().size()) return "Vorn";
  std::string title =
      cx.view(workspace.tabs()[workspace.active_tab_index()].pane_group).shown_title(cx);
  return title.empty() ? "Vorn" : title;
}

void RootView::focus(Cx& cx) {
  if (std::holds_alternative<state::Auth>(state_)) {
    cx.focus(auth_view_);
  } else if (std::holds_alternative<state::Onboarding>(state_)) {
    cx.focus(onboarding_view_);
  } else {
    cx.focus(std::get<state::Workspace>(state_).workspace);
  }
  // The transitions below assign state_ without notifying, and count on their closing focus call
  // for the redraw.
  cx.notify();
}

void RootView::on_user_refreshed(server::FetchResult<server::User> result, Cx& cx) {
  if (!result) {
    // Only this kind of error ends the session. After any other failure the user stays signed in
    // and the stored copy is left alone.
    if (result.error().kind() == server::FetchUserError::Kind::InvalidUser) {
      // Its tokens are worthless: it must not be signed in again at the next start.
      cx.spawn(
          [storage = secure_storage_]() -> base::Result<void> {
            // No store means nothing to remove, so this is a success; the write further down
            // treats the same case as an error.
            if (!storage) return {};
            return storage->remove_from_secure_storage("User");
          },
          [](RootView&, base::Result<void> removed, Cx&) {
            if (!removed) {
              root_view_log().error("Could not remove the invalid user from secure storage: {}",
                                    removed.error().to_string());
            }
          });
      sign_out(cx);
    } else {
      root_view_log().error("Failed to refresh user {}", result.error().debug_string());
    }
    return;
  }
  // Signed out while the renewal was on its way: writing it back would sign the user in again at
  // the next start.
  if (std::holds_alternative<state::Auth>(state_)) return;
  // Written to the secret store only; the text holds the user's tokens.
  cx.spawn(
      [storage = secure_storage_, json = result->to_json()]() -> base::Result<void> {
        if (!storage) return base::make_error("no secure storage on this desktop");
        return storage->write_to_secure_storage("User", json);
      },
      [](RootView&, base::Result<void> written, Cx&) {
        if (!written) {
          root_view_log().error("Failed to write User to secure storage: {}",
                                written.error().to_string());
        }
      });
}

// Whatever comes after sign-in is kept in Auth::next. A window showing workspace W becomes Auth
// holding W, then Onboarding holding W, then Workspace W again. When already in Auth the state is
// untouched, but the logout, the forgetting and the focus still run.
bool RootView::sign_out(Cx& cx) {
  if (auto* onboarding = std::get_if<state::Onboarding>(&state_)) {
    // The new Auth takes next before the assignment destroys the Onboarding it came from;
    // onboarding dangles after this line.
    state_ = state::Auth{std::move(onboarding->next)};
  } else if (auto* shown = std::get_if<state::Workspace>(&state_)) {
    // The workspace and its sessions live on and come back after the next sign-in.
    state_ = state::Auth{next::Workspace{std::move(shown->workspace)}};
  }
  cx.update_view(auth_view_, [](AuthView& view, AuthView::Cx& auth_cx) { view.logout(auth_cx); });
  // The next account must not see this one's referral themes.
  cx.update_model(referral_theme_status_,
                  [](referral::ReferralThemeStatus& status,
                     referral::ReferralThemeStatus::Cx& mcx) { status.forget(mcx); });
  focus(cx);
  return true;
}

bool RootView::take_stored_user(Cx& cx) {
  auto* auth = std::get_if<state::Auth>(&state_);
  // The null test must come first, as auth is dereferenced below. In the other two cases the
  // window simply stays on sign-in.
  if (auth == nullptr || sign_in_skipped() || !server_api_->user()) return true;
  if (features::is_enabled(features::FeatureFlag::ForceWelcomeScreen)) {
    state_ = state::Onboarding{std::move(auth->next)};
  } else {
    // The workspace is built while state_ is still Auth, so workspace() returns none until the
    // assignment completes.
    state_ = state::Workspace{workspace_of(std::move(auth->next), cx)};
  }
  // Has to follow the state change: on_user_refreshed discards a renewed user while the state is
  // Auth.
  refresh_user(cx);
  focus(cx);
  return true;
}

// An interactive sign-in goes through onboarding whatever ForceWelcomeScreen says, unlike
// take_stored_user. In any other state the event only renews the focus.
void RootView::handle_auth_view_event(Cx& cx) {
  if (auto* auth = std::get_if<state::Auth>(&state_)) {
    state_ = state::Onboarding{std::move(auth->next)};
  }
  focus(cx);
}

// Ignoring the event outside Onboarding keeps a stray one from taking the window past sign-in.
void RootView::handle_onboarding_view_event(Cx& cx) {
  if (auto* onboarding = std::get_if<state::Onboarding>(&state_)) {
    state_ = state::Workspace{workspace_of(std::move(onboarding->next), cx)};
  }
  focus(cx);
}

}  // namespace vorn::root_view
