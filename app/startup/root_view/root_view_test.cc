// The root view over a real workspace whose shells cannot start: which child a window shows,
// how sign-out and the sign-in and onboarding views move it, and its window actions.

#include "app/startup/root_view/root_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"
#include "app/services/server/test_memory_secure_storage.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/test_user_defaults.h"
#include "app/startup/root_view/root_view_init.h"
#include "app/startup/root_view/update_poll.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/app_state_snapshot.h"
#include "app/workspace/pane_group/no_shells_launcher.h"
#include "app/workspace/quake_mode/quake_mode_window.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "base/test_log_capture.h"
#include "tools/test_service/test_service.h"
#include "ui/menus/menu_bar.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::root_view {
namespace {

namespace state = auth_onboarding_state;
using features::FeatureFlag;

// Fails every check and counts them.
class FailingUpdater final : public autoupdate::Updater {
 public:
  autoupdate::AutoupdateState get_update_state() const override {
    return autoupdate::AutoupdateState::NoUpdate;
  }
  void relaunch_for_update() override {}
  autoupdate::UpdateCheckResult check_for_update() override {
    ++checks;
    return base::make_error("no network");
  }
  // Atomic because the tests read it while a check may run on another thread.
  std::atomic<int> checks = 0;
};

server::User signed_in_user() {
  return server::User{
      server::UserToken(server::UserTokenInner{}), base::Secret("refresh"), "user-1", {}, true};
}

class RootViewTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  RootViewTest() {
    init<RootView>(app);
    survey::init(app);
  }
  void TearDown() override {
    // Closed before the queue is drained, so that what closing sets off runs while the fixture's
    // services still exist.
    for (auto& window : windows) headless(*window).close();
    platform->run_until_idle();
    // The channel record and the quake state below belong to the process: left set, a later test
    // would open on sign-in or find a hotkey window.
    channel::ChannelState::set({});
    quake_mode::set_quake_mode(quake_mode::QuakeModeNoWindow{});
  }

  // A build that names a service: sign-in is then needed.
  static void configure_server() {
    // Has to run before open(): a window picks sign-in or workspace as its view is created.
    channel::ChannelState::Record record;
    // A local port where nothing is expected to answer, so requests fail without leaving the
    // machine.
    record.server_root_url = "http://127.0.0.1:9";
    channel::ChannelState::set(record);
  }

  void open() {
    // The test's own services replace those of the helper, so a test can prepare them before
    // open() and look into them afterwards.
    GlobalResourceHandles handles = vorn::testing::global_resource_handles(app, settings);
    handles.server_api = server_api;
    handles.user_defaults = user_defaults;
    handles.referral_theme_status = app.add_model<referral::ReferralThemeStatus>(
        [&](auto&) { return referral::ReferralThemeStatus::create(user_defaults); });
    handles.shell_launcher = launcher;
    handles.updater = updater;
    handles.secure_storage = secure_storage;
    auto added = app.update([&](vuvodo::MutableAppContext& store) {
      // As the window-opening actions do, inside an update.
      return store.add_window<RootView>(
          vuvodo::platform::WindowStyle::Normal, std::nullopt, [&](RootView::Cx& cx) {
            return RootView::create(handles, workspace::new_workspace_source::Empty{}, cx);
          });
    });
    // root, window_id and window now mean the newest window; earlier ones stay in windows, so that
    // TearDown closes them all.
    root = added.root_view;
    window_id = added.window_id;
    windows.push_back(added.platform_window);
    window = added.platform_window;
    platform->run_until_idle();
    // A size is needed before anything can be laid out, drawn or clicked; the drain before it lets
    // the opening finish, the one after it the layout.
    headless(*added.platform_window).resize({800, 600}, 1);
    platform->run_until_idle();
  }

  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) { return f(store.view(*root)); });
  }
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { root->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  template <typename T>
  bool dispatch(std::string_view name, T argument) {
    const bool handled = app.update([&](vuvodo::MutableAppContext& store) {
      const std::vector<vuvodo::EntityId> chain{root->id()};
      vuvodo::AnyBox box = vuvodo::AnyBox::make(std::move(argument));
      return store.dispatch_action(window_id, chain, name, box.as_ref(), spdlog::level::info);
    });
    // What the action queued runs before the test looks, which also means a sign-in started by it
    // may already have moved on.
    platform->run_until_idle();
    return handled;
  }
  // The view that has the window's focus.
  std::optional<vuvodo::EntityId> focused() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.windows.at(window_id).focused_view; });
  }
  // The focus went on into the workspace shown, past the root and the other children.
  bool focus_in_workspace() {
    const auto view = focused();
    if (!view || !shown_workspace()) return false;
    return read([&](const RootView& root_view) {
      return *view != root->id() && *view != root_view.auth_view().id() &&
             *view != root_view.onboarding_view().id();
    });
  }
  std::size_t state_index() {
    // 0 is sign-in, 1 onboarding and 2 the workspace.
    return read([](const RootView& view) { return view.state().index(); });
  }
  std::optional<vuvodo::ViewHandle<workspace::Workspace>> shown_workspace() {
    return read([](const RootView& view) { return view.workspace(); });
  }
  std::size_t tab_count(const vuvodo::ViewHandle<workspace::Workspace>& workspace) {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(workspace).tabs().size(); });
  }
  // The sign-in screen in the window's sign-in view.
  std::optional<vuvodo::EntityId> sign_in_screen() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return std::optional(store.view(store.view(*root).auth_view()).body(store).id());
    });
  }
  void emit_auth_event() {
    app.update([&](vuvodo::MutableAppContext& store) {
      // Sends the event that the sign-in view emits on success, so no service or token is
      // involved.
      store.update_view(store.view(*root).auth_view(),
                        [](AuthView&, AuthView::Cx& cx) { cx.emit(AuthView::Event{}); });
    });
    platform->run_until_idle();
    // The survey that follows a sign-in is skipped.
    if (read([](const RootView& v) {
          return std::holds_alternative<state::Onboarding>(v.state());
        })) {
      // The check makes this work whether or not a survey follows, and the window ends on its
      // workspace either way.
      press("escape");
    }
  }
  bool wait_for(const std::function<bool()>& done) {
    // done runs over and over, up to ten seconds of real time, so it may collect results on the
    // way; a false return means time ran out.
    return platform->run_until(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return done();
        },
        std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }

  // Starts without a user. These services are shared by every window a test opens, unless the test
  // swaps one, as the shortcut test does.
  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  std::shared_ptr<settings::TestUserDefaults> user_defaults =
      std::make_shared<settings::TestUserDefaults>();
  std::shared_ptr<pane_group::testing::NoShells> launcher =
      std::make_shared<pane_group::testing::NoShells>();
  std::shared_ptr<FailingUpdater> updater = std::make_shared<FailingUpdater>();
  std::shared_ptr<server::MemorySecureStorage> secure_storage =
      std::make_shared<server::MemorySecureStorage>();
  std::optional<vuvodo::ViewHandle<RootView>> root;
  std::vector<std::shared_ptr<vuvodo::platform::Window>> windows;
};

TEST_F(RootViewTest, ShortcutVisibilityComesFromUserDefaultsAndMissingOrBadValuesBecomeTrue) {
  struct Case {
    // Empty means the key is missing altogether, the only case in which a default is written.
    std::optional<std::string> stored;
    bool visible;
    std::string stored_after;
    std::string logged;
  };
  const Case cases[] = {
      {"false", false, "false", ""},
      // What the user wrote stays for them to mend.
      {"maybe", true, "maybe",
       "error: Cannot read shortcut visibility setting from user defaults. "},
      {std::nullopt, true, "true",
       "info: Shortcut visibility does not yet exist in user defaults. Writing default shortcut "
       "visibility into user defaults..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("absent"));
    // A new store per case; otherwise the last case would find the value of an earlier one instead
    // of nothing.
    user_defaults = std::make_shared<settings::TestUserDefaults>();
    if (c.stored) user_defaults->write_to_user_defaults("Shortcuts", *c.stored);
    // Start from the other value, so the publication shows.
    settings.sender.update([&](settings::Settings& next) { next.shortcuts = !c.visible; });
    // Starts before open(), since the setting is read and logged while the window opens.
    base::LogCapture log("vorn::root_view");
    open();
    EXPECT_TRUE(wait_for([&] { return settings.receiver.read()->shortcuts == c.visible; }));
    EXPECT_EQ(user_defaults->read_from_user_defaults("Shortcuts"), c.stored_after);
    const auto lines = log.lines();
    if (c.logged.empty()) {
      EXPECT_THAT(lines, ::testing::IsEmpty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_THAT(lines[0], ::testing::StartsWith(c.logged));
    }
  }
}

TEST_F(RootViewTest, WithoutAServerAWindowOpensOnItsWorkspaceAndRefreshesNoUser) {
  // A user is there to be refreshed, so that the missing server is the only reason for no refresh.
  server_api->set_user(signed_in_user());
  base::LogCapture log("vorn::root_view");
  open();
  ASSERT_TRUE(shown_workspace());
  EXPECT_TRUE(focus_in_workspace());
  // No event marks a refresh that does not happen, so one on another thread gets 50 milliseconds
  // to show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  platform->run_until_idle();
  EXPECT_THAT(log.lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr("refresh"))))
      << "no refresh was tried";
  EXPECT_TRUE(server_api->user()) << "nor did one sign the user out";
}

TEST_F(RootViewTest, WithAServerAndNoUserAWindowShowsSignInAndBuildsNoWorkspace) {
  configure_server();
  open();
  EXPECT_EQ(state_index(), 0u);
  EXPECT_EQ(focused(), sign_in_screen()) << "the sign-in screen inside the sign-in view";
  // NoShells counts the attempts to start a shell, and a workspace's first tab makes one; 0 shows
  // none was built.
  EXPECT_EQ(launcher->starts, 0) << "the workspace is built only after sign-in";
  // The sign-in view in turn leads through onboarding to a workspace built from the arguments.
  emit_auth_event();
  ASSERT_TRUE(shown_workspace());
  EXPECT_EQ(tab_count(*shown_workspace()), 1u);
  EXPECT_TRUE(focus_in_workspace());
}

// The secret store answered after the window opened on the sign-in screen.
TEST_F(RootViewTest, AStoredUserReadLateLeadsTheSignInScreenStraightToTheWorkspace) {
  configure_server();
  open();
  // The answer comes without a user in server_api: the action counts as handled and the window
  // stays where it is.
  EXPECT_TRUE(dispatch("root_view:stored_user_restored", std::monostate{}));
  EXPECT_EQ(state_index(), 0u) << "the store held no user";
  EXPECT_EQ(launcher->starts, 0);

  // Only the user is new; the action is the same, so the view must look for the user itself each
  // time the answer comes.
  server_api->set_user(signed_in_user());
  base::LogCapture log("vorn::root_view");
  EXPECT_TRUE(dispatch("root_view:stored_user_restored", std::monostate{}));
  ASSERT_TRUE(shown_workspace()) << "no survey: the user had signed in at an earlier run";
  EXPECT_EQ(tab_count(*shown_workspace()), 1u);
  EXPECT_TRUE(focus_in_workspace());
  // The restored user's tokens are renewed, as at a start that found the user at once; the
  // service named here does not answer.
  EXPECT_TRUE(wait_for([&] {
    const auto lines = log.lines();
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("error: Failed to refresh user");
    });
  }));

  const auto workspace = shown_workspace();
  // Now the workspace shows, so the same answer must not build another one; the equal ids prove
  // it.
  EXPECT_TRUE(dispatch("root_view:stored_user_restored", std::monostate{}));
  EXPECT_EQ(shown_workspace()->id(), workspace->id()) << "a second answer changes nothing";
}

TEST_F(RootViewTest, SignOutKeepsTheWorkspaceForTheNextSignIn) {
  open();
  const auto workspace = shown_workspace();
  ASSERT_TRUE(workspace);
  // Set after open() so that there is someone to sign out; without a server the window had opened
  // on its workspace all the same.
  server_api->set_user(signed_in_user());
  EXPECT_TRUE(dispatch("root_view:sign_out", std::monostate{}));
  EXPECT_EQ(state_index(), 0u);
  EXPECT_FALSE(server_api->user()) << "the sign-in view logged out";
  EXPECT_EQ(focused(), sign_in_screen()) << "the sign-in screen inside the sign-in view";

  // Signing out again changes nothing.
  EXPECT_TRUE(dispatch("root_view:sign_out", std::monostate{}));
  EXPECT_EQ(state_index(), 0u);

  // Without the kept workspace this would build a new one, with a new id.
  emit_auth_event();
  ASSERT_TRUE(shown_workspace());
  EXPECT_EQ(shown_workspace()->id(), workspace->id()) << "the same workspace";
  EXPECT_EQ(tab_count(*workspace), 1u);
}

TEST_F(RootViewTest, ForceWelcomeScreenShowsOnboardingFirst) {
  // Has to be set before open(), which picks the first child, and to live until the end of the
  // test.
  const features::testing::ScopedFlag welcome(FeatureFlag::ForceWelcomeScreen, true);
  open();
  EXPECT_FALSE(shown_workspace()) << "the survey's intro comes first";
  // Skipping the survey leads to the workspace, which takes the keyboard.
  press("escape");
  ASSERT_TRUE(shown_workspace());
  EXPECT_TRUE(focus_in_workspace());
}

TEST_F(RootViewTest, SignInRedirectsAreRefusedWithoutLoggingTheUrl) {
  const AuthUrl url{"vorn://auth/desktop_redirect?refresh_token=secret-token&state=1"};
  {
    open();
    // Any line would fail the test here, so neither the token nor a refusal may be logged.
    base::LogCapture log("vorn::root_view");
    EXPECT_TRUE(dispatch("root_view:handle_incoming_auth_url", url));
    EXPECT_THAT(log.lines(), ::testing::IsEmpty()) << "ignored while the workspace shows";
    EXPECT_TRUE(shown_workspace());
  }
  configure_server();
  // The second window opens on sign-in, now that a server is named, and dispatch() sends to it
  // from here on.
  open();
  base::LogCapture log("vorn::root_view");
  EXPECT_TRUE(dispatch("root_view:handle_incoming_auth_url", url));
  // The logged reason names the missing sign-in and not the URL, which carries a token.
  EXPECT_EQ(log.count("error: Unable to parse AuthResult from url: the sign-in redirect answers no "
                      "sign-in started here in the last ten minutes"),
            1u);
  EXPECT_FALSE(server_api->user());
  EXPECT_EQ(state_index(), 0u);
}

TEST_F(RootViewTest, ARedirectSignsInOnlyWithTheStateOfASignInPageThisProcessOpened) {
  test_service::TestService service;
  // Two accounts with different ids and tokens, so that the user signed in at the end tells which
  // redirect was taken.
  for (int i : {1, 2}) {
    test_service::Account account;
    account.member_id = i;
    account.local_id = fmt::format("local-{}", i);
    account.email = fmt::format("user{}@example.com", i);
    account.refresh_token = fmt::format("refresh-{}", i);
    account.id_token = fmt::format("id-{}", i);
    service.add_account(account);
  }
  channel::ChannelState::Record record;
  record.server_root_url = service.url();
  // Token requests go to the same local service, where the test can count them.
  record.firebase_auth_url = service.url();
  channel::ChannelState::set(record);
  open();
  // As a click on the sign-in screen's "Sign up" button or "Sign in" link.
  auto start_sign_in = [&](bool signup) {
    app.update([&](vuvodo::MutableAppContext& store) {
      auto body = store.view(store.view(*root).auth_view()).body(store);
      // Acts on the body inside the sign-in view directly, so no button has to be laid out and
      // found.
      store.update_view(body, [&](auth::AuthViewBody& view, auth::AuthViewBody::Cx& cx) {
        view.handle_action(signup ? auth::AuthViewBodyAction{auth::body_action::Signup{}}
                                  : auth::AuthViewBodyAction{auth::body_action::Login{}},
                           cx);
      });
    });
  };
  // The state the last opened page carries.
  auto opened_state = [&] {
    const std::string& opened = platform->opened_urls().back();
    // The state is the last parameter and "&state=" is 7 characters long, so a page address ending
    // in "&state=ab12" gives "ab12". Each new page changes the answer, so read it before opening
    // another.
    return opened.substr(opened.find("&state=") + 7);
  };
  const AuthUrl unasked{"vorndev://auth?refresh_token=refresh-1&is_onboarded=true"};
  base::LogCapture log("vorn::root_view");
  EXPECT_TRUE(dispatch("root_view:handle_incoming_auth_url", unasked));
  EXPECT_EQ(service.requests_to("/v1/token").size(), 0u) << "not started here";

  start_sign_in(true);
  // rfind from position 0 matches only at the beginning, so 0 means the address starts with this
  // text; the state that follows is left out of the comparison.
  EXPECT_EQ(platform->opened_urls().back().rfind(
                service.url() + "/signup/remote?scheme=vorndev&public_beta=true&state=", 0),
            0u);
  start_sign_in(false);
  EXPECT_EQ(platform->opened_urls().back().rfind(
                service.url() + "/login/remote?scheme=vorndev&state=", 0),
            0u);
  // Takes the state of the sign-in page opened last, not of the sign-up page. It has to be built
  // here, as start_sign_in runs again below.
  const AuthUrl first{"vorndev://auth?refresh_token=refresh-1&is_onboarded=true&state=" +
                      opened_state()};
  // A forged redirect with a wrong state is refused and leaves the genuine one its way in.
  EXPECT_TRUE(dispatch("root_view:handle_incoming_auth_url",
                       AuthUrl{"vorndev://auth?refresh_token=refresh-2&state=0123"}));
  EXPECT_EQ(service.requests_to("/v1/token").size(), 0u);
  // A second sign-in while the first one runs is refused, so its failure cannot sign the first
  // one out.
  auto redirect = [&](const AuthUrl& url) {
    // Calls the sign-in view itself for two reasons: its result tells accepted from refused, where
    // the action returns true even for a refusal, and no queued work runs afterwards, so the first
    // sign-in is still under way when the second arrives.
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.update_view(store.view(*root).auth_view(),
                               [&](AuthView& view, AuthView::Cx& cx) {
                                 return view.handle_auth_redirect(url.url, cx).has_value();
                               });
    });
  };
  EXPECT_TRUE(redirect(first));
  start_sign_in(false);
  // Its state is genuine and fresh, so the sign-in already running is the only ground for refusing
  // it.
  const AuthUrl second{"vorndev://auth?refresh_token=refresh-2&state=" + opened_state()};
  EXPECT_FALSE(redirect(second));
  ASSERT_TRUE(wait_for([&] { return state_index() != 0; }));
  ASSERT_TRUE(server_api->user());
  EXPECT_EQ(server_api->user()->local_id, "local-1");
  // One request in all: neither the forged redirect nor the second one reached the service.
  EXPECT_EQ(service.requests_to("/v1/token").size(), 1u);
  // Writing the user to the secret store may finish after the window has moved on, so it is waited
  // for separately.
  ASSERT_TRUE(wait_for([&] { return secure_storage->value("User").has_value(); }));
  EXPECT_NE(secure_storage->value("User")->find(R"("local_id":"local-1")"), std::string::npos);
  for (const auto& line : log.lines()) {
    // Both accounts' refresh tokens begin this way, so one search covers them.
    EXPECT_EQ(line.find("refresh-"), std::string::npos) << line;
  }

  // Signed out, an old redirect is no way back in: its state was taken.
  EXPECT_TRUE(dispatch("root_view:sign_out", std::monostate{}));
  ASSERT_TRUE(wait_for([&] { return !server_api->user(); }));
  EXPECT_EQ(state_index(), 0u);
  EXPECT_TRUE(dispatch("root_view:handle_incoming_auth_url", first));
  platform->run_until_idle();
  EXPECT_FALSE(server_api->user());
  EXPECT_EQ(user_defaults->read_from_user_defaults(referral::kReceivedReferralThemeKey), "null");
}

TEST_F(RootViewTest, WorkspaceActionsDuringSignInOnlyLog) {
  configure_server();
  open();
  base::LogCapture log("vorn::root_view");
  // True although nothing is opened: the result says the action was taken, not that a tab
  // appeared.
  EXPECT_TRUE(dispatch("root_view:add_session_at_path",
                       SessionPath{std::filesystem::temp_directory_path()}));
  EXPECT_TRUE(dispatch("root_view:open_team_settings_menu", std::monostate{}));
  EXPECT_THAT(
      log.lines(),
      ::testing::ElementsAre("warning: Auth not complete before trying to add new session at path",
                             "error: Auth not complete before trying to open team settings menu"));
  EXPECT_THAT(headless(*windows.back()).commands(), ::testing::IsEmpty());
  EXPECT_EQ(launcher->starts, 0);
}

TEST_F(RootViewTest, WorkspaceActionsReachTheWorkspace) {
  open();
  const auto workspace = *shown_workspace();
  EXPECT_TRUE(dispatch("root_view:add_session_at_path",
                       SessionPath{std::filesystem::temp_directory_path()}));
  EXPECT_EQ(tab_count(workspace), 2u);
  EXPECT_TRUE(dispatch("root_view:open_team_settings_menu", std::monostate{}));
  EXPECT_TRUE(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(workspace).panel_state().settings_modal_open;
  }));
}

TEST_F(RootViewTest, ANotificationClickOnTheQuakeWindowKeepsItOpenAndIsCounted) {
  open();
  // Starts hidden, so that the change to open can only come from the click.
  quake_mode::set_quake_mode(quake_mode::QuakeModeHidden{window_id});
  (void)vuvodo::telemetry::flush_events();
  const auto workspace = *shown_workspace();
  // Ids of a pane that really exists, because here the workspace has to find it.
  const PaneViewLocator pane = app.update([&](vuvodo::MutableAppContext& store) {
    const auto& group = store.view(workspace).tabs().front().pane_group;
    return PaneViewLocator{group.id(), store.view(group).focused_pane()};
  });
  EXPECT_TRUE(dispatch("root_view:handle_notification_click", pane));
  EXPECT_EQ(quake_mode::quake_mode_state(),
            quake_mode::QuakeModeState(quake_mode::QuakeModeOpen{window_id}));
  std::vector<std::string> names;
  // Each flush takes away the events it returns, so names has to keep them over the tries; the
  // flush before the click has dropped those of the opening.
  EXPECT_TRUE(wait_for([&] {
    for (const auto& event : vuvodo::telemetry::flush_events()) {
      if (const auto* track = std::get_if<vuvodo::telemetry::Track>(&event.inner)) {
        names.push_back(track->name);
      }
    }
    return !names.empty();
  }));
  EXPECT_THAT(names, ::testing::Contains("Notification Clicked"));
}

TEST_F(RootViewTest, WithAutoupdateAFailedCheckReachesTheWorkspaceAndThePollGoesOn) {
  // Has to be on before open(), as the first check follows from opening the window.
  const features::testing::ScopedFlag autoupdate(FeatureFlag::Autoupdate, true);
  base::LogCapture log("vorn::workspace::view");
  open();
  EXPECT_TRUE(
      wait_for([&] { return log.count("warning: Error checking for update no network") == 1; }));
  EXPECT_EQ(updater->checks, 1);
  // A failed check must not stop the timer: one interval later the count goes from 1 to 2.
  platform->advance_clock(kUpdatePollInterval);
  EXPECT_TRUE(wait_for([&] { return updater->checks == 2; }));
}

TEST_F(RootViewTest, AnInvalidUserAtRefreshSignsOutKeepingTheWorkspace) {
  open();
  const auto workspace = shown_workspace();
  ASSERT_TRUE(workspace);
  update([](RootView& view, RootView::Cx& cx) {
    // Hands the view the outcome directly, as no service here could say that a user is invalid.
    // Other failures, such as the timeout in the next test, leave the window on its workspace.
    view.on_user_refreshed(tl::unexpected(server::FetchUserError::invalid_user()), cx);
  });
  EXPECT_EQ(state_index(), 0u);
  emit_auth_event();
  ASSERT_TRUE(shown_workspace());
  EXPECT_EQ(shown_workspace()->id(), workspace->id());
}

TEST_F(RootViewTest, ARefreshedUserGoesToTheSecretStore) {
  open();
  struct Case {
    const char* name;
    bool refreshed;
    bool locked;
    // Empty when the write should succeed; the wait below uses this to decide between looking for
    // a stored user and for the log line.
    std::string logged;
  };
  const Case cases[] = {
      {"stored", true, false, ""},
      {"store locked", true, true,
       "error: Failed to write User to secure storage: the keyring is locked"},
      {"refresh failed", false, false, "error: Failed to refresh user Other(\"timed out\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise the user stored by the first case would still be there in the next ones.
    secure_storage->values.clear();
    secure_storage->locked = c.locked;
    base::LogCapture log("vorn::root_view");
    update([&](RootView& view, RootView::Cx& cx) {
      view.on_user_refreshed(
          c.refreshed ? server::FetchResult<server::User>(signed_in_user())
                      : tl::unexpected(server::FetchUserError::other(base::Error("timed out"))),
          cx);
    });
    EXPECT_TRUE(wait_for([&] {
      return c.logged.empty() ? secure_storage->value("User").has_value()
                              : log.count(c.logged) == 1;
    }));
    if (c.refreshed && !c.locked) {
      EXPECT_EQ(secure_storage->value("User"), signed_in_user().to_json());
    }
    EXPECT_EQ(state_index(), 2u) << "the window stays on its workspace";
  }
}

TEST_F(RootViewTest, TheServiceTimeReachesTheWorkspaceShown) {
  open();
  {
    base::LogCapture log("vorn::root_view");
    update([](RootView& view, RootView::Cx& cx) {
      server_time_updated(view, base::make_error("offline"), cx);
    });
    EXPECT_EQ(log.count("error: Error fetching server time offline"), 1u);
  }
  update([](RootView& view, RootView::Cx& cx) {
    server_time_updated(view, server::ServerTime{std::chrono::steady_clock::now(), {}}, cx);
  });
  const auto kept = read([](const RootView& view) { return view.server_time(); });
  ASSERT_TRUE(kept);
  const auto workspace = *shown_workspace();
  // The workspace must hold the very value the root view kept, not merely a time from the same
  // answer.
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(workspace).server_time();
  }),
            kept);
}

TEST_F(RootViewTest, TheMenusAreDrawnAboveTheWorkspaceAndOpenOverIt) {
  menu::init(app);
  vuvodo::platform::MenuBar bar;
  bar.push_back({"File", {}});
  bar.back().items.push_back({vuvodo::platform::CustomMenuItem::create(
      "Say Hello", [this] { log->push_back("hello"); },
      [](vuvodo::platform::MenuItemProperties&) {}, std::nullopt)});
  // The bar has to be set before open(), for the strip to have a title at index 0.
  app.set_menu_bar(std::move(bar), keyboard::trigger_to_keystroke);
  open();
  window = windows.back();
  const std::string title = app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(store.view(*root).menu_strip()).title_position_id(0);
  });
  const auto strip_title = saved_position(title);
  ASSERT_TRUE(strip_title);
  // The title must end within the strip's height, which is where the child below begins.
  EXPECT_LE(strip_title->max.y, app_menus::MenuStrip::kHeight);
  click_saved(title);
  platform->run_until_idle();
  // The open menu lies over the workspace; if the workspace took this click, "hello" would not be
  // logged.
  click_saved("Say Hello");
  platform->run_until_idle();
  EXPECT_THAT(*log, ::testing::ElementsAre("hello"));
}

TEST_F(RootViewTest, TheSavedLayoutListsTheWindowsInTheOrderTheyOpened) {
  // Six windows can stand in 720 orders, so an order that is not kept on purpose would hardly
  // pass.
  constexpr int kWindows = 6;
  for (int i = 0; i < kWindows; ++i) {
    open();
    const float x = 100.0f * static_cast<float>(i);
    // The left edge marks each window: the fourth opened, i = 3, stands at 300 and must come back
    // as entry 3.
    headless(*windows.back()).move_to(vuvodo::RectF{{x, 0}, {x + 800, 600}});
  }
  platform->run_until_idle();
  const app_state::AppState state =
      app.update([](vuvodo::MutableAppContext& store) { return workspace::get_app_state(store); });
  ASSERT_EQ(state.windows.size(), static_cast<size_t>(kWindows));
  for (int i = 0; i < kWindows; ++i) {
    ASSERT_TRUE(state.windows[i].bounds.has_value());
    EXPECT_EQ(state.windows[i].bounds->origin_x, 100.0f * static_cast<float>(i)) << i;
  }
}

}  // namespace
}  // namespace vorn::root_view
