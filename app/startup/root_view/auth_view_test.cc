// The sign-in view over the loopback service: its modal frame, a pasted redirect, and what a
// sign-in hands to the secret store and to usage analytics.

#include "app/startup/root_view/auth_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "app/config/channel_state.h"
#include "app/config/test_loopback_channel.h"
#include "app/services/logging/crash_report_client.h"
#include "app/services/logging/test_report_server.h"
#include "app/services/server/test_memory_secure_storage.h"
#include "app/startup/auth/sign_in_requests.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/persistence/team_workflows_saver.h"
#include "app/workspace/persistence/test_support.h"
#include "app/workspace/persistence/writer.h"
#include "base/secret.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "tools/test_service/test_service.h"

namespace vorn::root_view {
namespace {

using Host = widget_testing::Host<AuthView, AuthViewAction>;

class AuthViewTest : public widget_testing::WidgetTest {
 protected:
  AuthViewTest() {
    test_service::Account account;
    account.member_id = 1;
    account.local_id = "local-1";
    account.email = "user1@example.com";
    account.display_name = "User One";
    account.refresh_token = "refresh+1";
    account.id_token = "id-token-1";
    service.add_account(account);
  }
  ~AuthViewTest() override { channel::ChannelState::set({}); }

  void configure(channel::Channel channel) {
    channel::testing::use_loopback_service(channel, service.url());
  }

  void open() {
    host = open_host<AuthView, AuthViewAction>(
        [&](vuvodo::ViewContext<Host>& cx) {
          return cx.add_typed_action_view<AuthView>([&](AuthView::Cx& auth_cx) {
            return AuthView::create(server_api, secrets, teams_api, save_team_workflows,
                                    crash_reports, settings.receiver, auth_cx);
          });
        },
        {400, 640});
    view = *app.update([&](vuvodo::MutableAppContext& s) { return s.view(*host).widget; });
    platform->run_until_idle();
  }

  void paste(std::string text) {
    platform->set_clipboard(vuvodo::platform::PlainText{std::move(text)});
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(
          *view, [](AuthView& v, AuthView::Cx& cx) { v.handle_action(AuthViewAction::Paste, cx); });
    });
  }

  // Clicks "Sign in" on the page, as the user does, and gives the state its page carries.
  std::string open_sign_in_page() {
    const std::size_t opened = platform->opened_urls().size();
    click_saved("auth_view_body:sign_in");
    platform->run_until_idle();
    EXPECT_EQ(platform->opened_urls().size(), opened + 1) << "no sign-in page opened";
    if (platform->opened_urls().size() == opened) return "";
    const std::string& url = platform->opened_urls().back();
    const std::size_t at = url.find("state=");
    return at == std::string::npos ? "" : url.substr(at + 6, 32);
  }

  bool shows_refused_link() {
    platform->run_until_idle();
    return draws_text(auth::kRefusedLinkLines[0], families.ui) &&
           draws_text(auth::kRefusedLinkLines[1], families.ui);
  }

  bool wait_for(const std::function<bool()>& done) {
    return platform->run_until(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return done();
        },
        std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }
  // Lets the clipboard read come back and anything it started finish.
  void settle() {
    wait_for([] { return false; });
  }

  test_service::TestService service;
  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  std::shared_ptr<server::MemorySecureStorage> secrets =
      std::make_shared<server::MemorySecureStorage>();
  // The team list is reused for as long as this clock stands still.
  std::shared_ptr<teams::TeamsApi> teams_api = std::make_shared<teams::TeamsApi>(
      server_api, [] { return std::chrono::steady_clock::time_point(); });
  // Where a team refresh saves the workflows: none unless a test starts the database's writer.
  std::optional<teams::SaveWorkflows> save_team_workflows;
  std::shared_ptr<crash_reporting::CrashReportClient> crash_reports;
  std::optional<vuvodo::ViewHandle<Host>> host;
  std::optional<vuvodo::ViewHandle<AuthView>> view;
};

TEST_F(AuthViewTest, TheSignInScreenSitsInAFixedModalFrame) {
  open();
  const modal::ModalStyles styles = app.update(
      [&](vuvodo::MutableAppContext& s) { return s.view(s.view(*view).modal()).styles(); });
  EXPECT_EQ(styles.modal.width, 324);
  EXPECT_EQ(styles.modal.height, 565);
  EXPECT_EQ(styles.body.height, 495);
  EXPECT_EQ(styles.body.padding, (vuvodo::ui_components::Coords{0, 0, 0, 0}));
}

TEST_F(AuthViewTest, ACommonQuestionsPanelClosesAtAClickBesideIt) {
  open();
  click_saved("auth_view_body:common_questions");
  platform->run_until_idle();
  auto open_now = [&] {
    return app.update([&](vuvodo::MutableAppContext& s) {
      return s.view(s.view(*view).body(s)).faq_overlay_open();
    });
  };
  ASSERT_TRUE(open_now());
  click({5, 630});
  platform->run_until_idle();
  EXPECT_FALSE(open_now());
}

struct AuthPasteCase {
  channel::Channel channel;
  std::string text;
  std::vector<std::string> logged;
};

TEST_F(AuthViewTest, APasteThatIsNoRedirectStartsNothingAndLogsNoneOfItsText) {
  const AuthPasteCase cases[] = {
      // Only the developers' channels carry the parser's reason.
      {channel::Channel::Stable,
       "my password 123",
       {"info: User pasted something other than an auth URL into the auth view modal"}},
      {channel::Channel::Local,
       "my password 123",
       {"info: User pasted something other than an auth URL into the auth view modal: relative "
        "URL without a base"}},
      // A link that is not a sign-in redirect is dropped without a word.
      {channel::Channel::Local, "vornlocal://auth?is_onboarded=false", {}},
      {channel::Channel::Local, "https://example.com/?refresh_token=refresh%2B1", {}},
  };
  open();
  for (const AuthPasteCase& c : cases) {
    SCOPED_TRACE(c.text);
    configure(c.channel);
    base::LogCapture log("vorn::root_view::auth_view");
    paste(c.text);
    settle();
    EXPECT_EQ(log.lines(), c.logged);
    EXPECT_TRUE(service.requests_to("/v1/token").empty());
    EXPECT_FALSE(server_api->user());
  }
}

// A link someone sent would sign the user into their account: a pasted redirect signs in only
// with the state of a sign-in page this window opened, and the page says why it did not.
TEST_F(AuthViewTest, APastedRedirectSignsInOnlyWithTheStateOfTheSignInPageOpenedHere) {
  configure(channel::Channel::Dev);
  open();
  const std::string issued_elsewhere = auth::sign_in_requests().issue();
  ASSERT_TRUE(auth::sign_in_requests().take(issued_elsewhere));  // used up by its own redirect
  for (const std::string& refused :
       {std::string("vorndev://auth/desktop_redirect?refresh_token=refresh%2B1"),
        std::string("vorndev://auth?refresh_token=refresh%2B1&state=0123456789abcdef0123456789abcdef"),
        "vorndev://auth?refresh_token=refresh%2B1&state=" + issued_elsewhere}) {
    SCOPED_TRACE(refused);
    // Each from a window whose own sign-in page is open, and which says nothing yet.
    ASSERT_EQ(open_sign_in_page().size(), 32u);
    ASSERT_FALSE(shows_refused_link());
    base::LogCapture log("vorn::root_view::auth_view");
    paste(refused);
    settle();
    EXPECT_TRUE(shows_refused_link());
    EXPECT_TRUE(service.requests_to("/v1/token").empty());
    EXPECT_FALSE(server_api->user());
    EXPECT_FALSE(secrets->value("User"));
    for (const std::string& line : log.lines()) {
      EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("refresh")));
    }
  }

  const std::string state = open_sign_in_page();
  ASSERT_EQ(state.size(), 32u);
  EXPECT_FALSE(shows_refused_link());
  // Copied from a browser's address bar, with the line end; "%2B" is a plus sign.
  paste("  vorndev://auth?refresh_token=refresh%2B1&is_onboarded=false&state=" + state + "\n");
  ASSERT_TRUE(wait_for([&] { return server_api->user().has_value(); }));
  ASSERT_TRUE(wait_for([&] { return secrets->value("User").has_value(); }));
  EXPECT_EQ(server_api->user()->local_id, "local-1");
  EXPECT_THAT(*secrets->value("User"), ::testing::HasSubstr("id-token-1"));
  ASSERT_TRUE(wait_for([&] {
    for (const std::string& batch : service.analytics_batches()) {
      if (batch.find("Logged in to native app") != std::string::npos) return true;
    }
    return false;
  }));
  bool identified = false;
  for (const std::string& body : service.analytics_batches()) {
    EXPECT_THAT(body, ::testing::Not(::testing::HasSubstr("id-token-1")));
    EXPECT_THAT(body, ::testing::Not(::testing::HasSubstr("refresh")));
    auto batch = nlohmann::json::parse(body);
    for (const auto& message : batch["batch"]) {
      if (message["type"] == "identify") {
        identified = true;
        EXPECT_EQ(message["userId"], "local-1");
        EXPECT_EQ(message["traits"]["email"], "user1@example.com");
      }
      if (message["type"] == "track" && message["event"] == "Logged in to native app") {
        EXPECT_EQ(message["userId"], "local-1");
      }
    }
  }
  EXPECT_TRUE(identified);
}

// The team client and the session database outlive a sign-out, so the next account must not be
// shown the cached or saved teams of the one before.
TEST_F(AuthViewTest, SigningOutForgetsTheTeamsOfTheAccountThatLeft) {
  base::TempDir data;
  const auto database = data.path() / "vorn.sqlite";
  auto writer = sqlite::start_writer(sqlite::testing::open(database), [] { return true; });
  ASSERT_TRUE(writer);
  save_team_workflows = sqlite::team_workflows_saver(writer->sender());
  const auto saved_workflows = [&] {
    const auto db = sqlite::testing::open(database);
    return sqlite::testing::column(*db, "SELECT COUNT(*) FROM workflows").at(0);
  };
  test_service::Account second;
  second.member_id = 2;
  second.local_id = "local-2";
  second.email = "user2@example.com";
  second.refresh_token = "refresh-2";
  second.id_token = "id-token-2";
  service.add_account(second);
  test_service::TeamRecord team;
  team.name = "First's team";
  team.creator_id = 1;
  team.member_ids = {1};
  team.workflows = {{0, R"({"name":"deploy","command":"make deploy"})"}};
  service.add_team(team);
  configure(channel::Channel::Dev);
  open();
  paste("vorndev://auth?refresh_token=refresh%2B1&state=" + open_sign_in_page());
  ASSERT_TRUE(wait_for([&] { return server_api->user().has_value(); }));
  auto teams = teams_api->user_teams(save_team_workflows);
  ASSERT_TRUE(teams && *teams) << "the first account's team was not read";
  ASSERT_EQ((*teams)->at(0).name, "First's team");
  ASSERT_TRUE(wait_for([&] { return saved_workflows() == "1"; }));

  app.update([&](vuvodo::MutableAppContext& store) {
    store.update_view(*view, [](AuthView& v, AuthView::Cx& cx) { v.logout(cx); });
  });
  ASSERT_TRUE(wait_for([&] { return !server_api->user().has_value(); }));
  settle();
  // Signed out, the team workflows are gone from the cache and from the database, which the
  // next start would seed the team client from.
  EXPECT_FALSE(teams_api->get_team_workflows(std::nullopt));
  EXPECT_TRUE(wait_for([&] { return saved_workflows() == "0"; }));
  paste("vorndev://auth?refresh_token=refresh-2&state=" + open_sign_in_page());
  ASSERT_TRUE(wait_for([&] { return server_api->user().has_value(); }));
  // The sign-in finishes on the main thread, which frees the process's sign-in for later tests.
  settle();
  teams = teams_api->user_teams(std::nullopt);
  ASSERT_TRUE(teams) << teams.error().to_string();
  EXPECT_FALSE(*teams) << "the second account was shown " << (*teams)->at(0).name;
}

// Later crash reports name who signed in: id, e-mail and name, never a token; after the
// sign-out they name nobody.
TEST_F(AuthViewTest, ASignInNamesTheUserInLaterCrashReportsUntilTheSignOut) {
  crash_reporting::ReportServer reports;
  auto started = crash_reporting::CrashReportClient::start(
      {.dsn = base::Secret(reports.dsn("crash-key")), .release = "v0", .environment = "local"});
  ASSERT_TRUE(started);
  crash_reports = *started;
  configure(channel::Channel::Dev);
  open();
  paste("vorndev://auth?refresh_token=refresh%2B1&state=" + open_sign_in_page());
  ASSERT_TRUE(wait_for([&] { return server_api->user().has_value(); }));
  settle();
  crash_reports->capture_event("error", "after the sign-in", "vorn::test");
  ASSERT_TRUE(wait_for([&] { return !reports.bodies().empty(); }));
  const std::string body = reports.bodies().front();
  const nlohmann::json event = crash_reporting::event_of(body);
  EXPECT_EQ(event["user"],
            (nlohmann::json{
                {"id", "local-1"}, {"email", "user1@example.com"}, {"username", "User One"}}));
  EXPECT_EQ(event["extra"], (nlohmann::json{{"Display Name", "User One"}}));
  EXPECT_THAT(body, ::testing::Not(::testing::HasSubstr("id-token-1")));
  EXPECT_THAT(body, ::testing::Not(::testing::HasSubstr("refresh")));

  app.update([&](vuvodo::MutableAppContext& store) {
    store.update_view(*view, [](AuthView& v, AuthView::Cx& cx) { v.logout(cx); });
  });
  ASSERT_TRUE(wait_for([&] { return !server_api->user().has_value(); }));
  settle();
  crash_reports->capture_event("error", "after the sign-out", "vorn::test");
  ASSERT_TRUE(wait_for([&] { return reports.bodies().size() == 2; }));
  const std::string after = reports.bodies().back();
  EXPECT_FALSE(crash_reporting::event_of(after).contains("user")) << after;
  EXPECT_THAT(after, ::testing::Not(::testing::HasSubstr("user1@example.com")));
  crash_reports->close();
}

}  // namespace
}  // namespace vorn::root_view
