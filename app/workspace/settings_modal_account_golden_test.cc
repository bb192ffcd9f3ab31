/*
 * Draws the settings window's account, teams and about pages and compares each with a stored
 * picture, once per theme. The fixture fills a loopback service with accounts, a team, a photo and
 * a referral answer, and signs a user in. A test then opens a page through `open_on`, which pumps
 * the platform until the given condition holds, and only then compares the frame. Answers
 * particular to one test must be scripted before `open_on`, because opening the page starts the
 * loading.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/config/assets/asset_provider.h"
#include "app/config/scoped_flag.h"
#include "app/services/server/test_signed_in_service.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/settings_modal.h"
#include "base/test_temp_dir.h"

namespace vorn::workspace {
namespace {

using features::FeatureFlag;
using test_service::Answer;
using widget_testing::Pick;
using namespace std::chrono_literals;
namespace sm = settings_modal;

// The settings window on its account pages, signed in as Ada against the loopback service; Ada
// created the team "Core", which Bob joined.
class SettingsModalAccountGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  // The cache variable is set first, before the window exists, so that downloads land in this
  // fixture's own folder. The asset cache at the end reads images from "vorn/images" below that
  // same folder; the two must agree or the photo is not found.
  SettingsModalAccountGoldenTest() {
    ::setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
    test_service::Account bob;
    bob.member_id = 2;
    bob.email = "bob@example.com";
    service_.service.add_account(bob);
    // Id 1 is the signed-in user and 2 is Bob, added above. The creator is also listed in
    // `member_ids`, so the page shows two members.
    test_service::TeamRecord team;
    team.name = "Core";
    team.creator_id = 1;
    team.invite_code = "join-core";
    team.member_ids = {1, 2};
    team.workflows = {{0, R"({"name":"deploy","command":"make deploy"})"},
                      {0, R"({"name":"logs","command":"journalctl -f"})"}};
    service_.service.add_team(team);
    // The path must match the end of `photo_url` below, which puts the service's own address in
    // front of it.
    service_.service.script_path("/photos/ada.png", Answer{.body = test_service::test_photo_png(),
                                                           .content_type = "image/png"});
    service_.service.script_operation(
        "GetReferralStatus",
        Answer{.body = R"({"data":{"referralStatus":{"referralCode":"ADA1","numberClaimed":2}}})"});
    // An hour is far longer than the 30 seconds a page may take to load, so the sign-in does not
    // expire during a test.
    server::User user = server::testing::SignedInService::user_expiring_in(1h);
    user.metadata.display_name = "Ada";
    user.metadata.photo_url = service_.service.url() + "/photos/ada.png";
    service_.api->set_user(user);
    // The downloaded photo is drawn from its cache folder.
    app.update([&](vuvodo::MutableAppContext& store) {
      store.assets = std::make_shared<vuvodo::assets::Cache>(
          std::make_unique<EmbeddedAssetProvider>(),
          std::vector<std::filesystem::path>{cache_.path() / "vorn" / "images"});
    });
  }
  // Removes the variable so that later tests in the same process do not inherit this fixture's
  // folder.
  ~SettingsModalAccountGoldenTest() override { ::unsetenv("XDG_CACHE_HOME"); }

  using Ready = std::function<bool(const SettingsModal&, vuvodo::MutableAppContext&)>;

  // Opens the window on `page` and waits until `ready` holds for it.
  void open_on(const std::string& page, const Ready& ready) {
    use_theme();
    handles_.emplace(vorn::testing::global_resource_handles(app, settings));
    // Both services are replaced before `SettingsModal::create` receives the handles. They share
    // one signed-in API object, so the teams calls and the other calls act for the same user.
    handles_->server_api = service_.api;
    handles_->teams_api = std::make_shared<teams::TeamsApi>(service_.api);
    open_host<SettingsModal, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<SettingsModal, Pick>>& cx) {
          // The handle is kept in `modal_` because the wait below and the tests reach the window
          // through it.
          modal_ = cx.template add_typed_action_view<SettingsModal>([&](SettingsModal::Cx& mcx) {
            return SettingsModal::create(*handles_, {}, {}, mcx);
          });
          modal_->update(cx, [&](SettingsModal& m, SettingsModal::Cx& mcx) { m.open(page, mcx); });
          return *modal_;
        },
        {750, 720});
    // Answers arrive from background work, so the condition is tried repeatedly while the platform
    // runs, for at most 30 seconds. It is evaluated inside `app.update`, which supplies the store
    // needed to look up views.
    ASSERT_TRUE(platform->run_until(
        [&] {
          return app.update(
              [&](vuvodo::MutableAppContext& store) { return ready(store.view(*modal_), store); });
        },
        std::chrono::steady_clock::now() + 30s));
    // One more frame with what arrived.
    app.update([&](vuvodo::MutableAppContext& store) {
      modal_->update(store, [](SettingsModal&, SettingsModal::Cx& cx) { cx.notify(); });
    });
    platform->run_until_idle();
  }

  // Whether the page titled `title` passes `test`.
  template <typename V, typename F>
  static Ready page_is(const char* title, F test) {
    // The closure keeps the `title` pointer, not a copy of the text, so callers must pass a string
    // that outlives it, such as a literal. A page that is not there counts as not ready.
    return [title, test](const SettingsModal& modal, vuvodo::MutableAppContext& store) {
      auto view = modal.page_view<V>(title);
      return view && test(store.view(*view), store);
    };
  }

  // Members are destroyed in reverse order, so the handles and the modal go before the service and
  // the cache folder they use.
  base::TempDir cache_;
  server::testing::SignedInService service_;
  std::optional<GlobalResourceHandles> handles_;
  std::optional<vuvodo::ViewHandle<SettingsModal>> modal_;
  features::testing::ScopedFlag team_workflows_{FeatureFlag::TeamWorkflows, true};
};

// The photo and the referral count come from separate requests, so both are awaited. The count 2
// is the `numberClaimed` scripted in the constructor; the photo must also have its file, not just
// its record.
TEST_P(SettingsModalAccountGoldenTest, AccountPage) {
  open_on("Account", page_is<sm::MainSettingsPageView>(
                         "Account", [](const sm::MainSettingsPageView& page, auto& store) {
                           return page.photo() && page.photo()->file &&
                                  store.view(page.invite_preview()).referral_count() == 2;
                         }));
  expect_frame("workspace", "settings_account");
}

TEST_P(SettingsModalAccountGoldenTest, TeamsPageWithATeam) {
  // Teams and workflows arrive through separate callbacks. Waiting for `Loaded` alone could draw
  // the page before its workflows are there.
  open_on("Teams", page_is<sm::TeamsPageView>("Teams", [](const sm::TeamsPageView& page, auto&) {
            return std::holds_alternative<sm::teams_state::Loaded>(page.state()) &&
                   page.team_workflows().has_value();
          }));
  // The invite link is made under the configured service, whose loopback port changes from run
  // to run: the picture shows it under a fixed one.
  channel::ChannelState::Record fixed_root;
  // Replaced only after `open_on` has finished, so the page has already loaded its data when the
  // root changes.
  fixed_root.server_root_url = "https://service.example.org";
  fixed_root.release_tag = server::testing::kTestReleaseTag;
  channel::ChannelState::set(fixed_root);
  // Changing the channel state does not by itself mark the page for drawing; `notify` makes it
  // render again and build the link from the new root.
  app.update([&](vuvodo::MutableAppContext& store) {
    auto page = store.view(*modal_).page_view<sm::TeamsPageView>("Teams");
    store.update_view(
        *page, [](sm::TeamsPageView&, vuvodo::ViewContext<sm::TeamsPageView>& cx) { cx.notify(); });
  });
  platform->run_until_idle();
  expect_frame("workspace", "settings_teams");
}

TEST_P(SettingsModalAccountGoldenTest, TeamsPageThatFailedToLoad) {
  // Scripted before the page opens, so that the page's own load receives the 500 and ends in
  // `Failed`.
  service_.service.script_operation("GetTeamsForUser",
                                    Answer{.status = 500, .body = R"({"error":"down"})"});
  open_on("Teams", page_is<sm::TeamsPageView>("Teams", [](const sm::TeamsPageView& page, auto&) {
            return std::holds_alternative<sm::teams_state::Failed>(page.state());
          }));
  expect_frame("workspace", "settings_teams_failed");
}

TEST_P(SettingsModalAccountGoldenTest, AboutPage) {
  // This page is given nothing to wait for, so the condition holds at the first check.
  open_on("About", [](const SettingsModal&, vuvodo::MutableAppContext&) { return true; });
  expect_frame("workspace", "settings_about");
}

INSTANTIATE_TEST_SUITE_P(Themes, SettingsModalAccountGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::workspace
