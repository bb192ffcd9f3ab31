/*
 * Tests the Account page in two ways. The wording functions are called directly with made-up
 * states, while the photo, referral and update behaviour runs through a real page in a test
 * window, with its requests answered by a scripted local service. The page tests script their
 * answers first, then open the page, select it and run the platform until the result arrives,
 * because opening alone fetches nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/services/server/test_signed_in_service.h"
#include "app/services/server/user_photo.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/settings_modal/account/main_settings_page_view.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::settings_modal {
namespace {

using autoupdate::AutoupdateState;
using test_service::Answer;
using ui_builder::ButtonVariant;
using widget_testing::Pick;
using namespace std::chrono_literals;

TEST(AccountPageWordsTest, TheVersionRowFollowsTheUpdaterState) {
  struct VersionRowCase {
    AutoupdateState state;
    const char* status;
    const char* label;  // nullptr: no button
    ButtonVariant variant;
    MainSettingsPageAction action;
  };
  using A = MainSettingsPageAction;
  // The rows without a button leave variant and action as {}; these are never compared, since the
  // loop moves on once it has seen that no button is there.
  const VersionRowCase cases[] = {
      {AutoupdateState::NoUpdate, "Version is v1 (up to date)", "Check for Update",
       ButtonVariant::Accent, A::CheckForUpdate},
      {AutoupdateState::Downloading, "Version is v1 (checking for update...)", nullptr, {}, {}},
      {AutoupdateState::AvailableButNotAuthorized,
       "A new version of Vorn is available but can't be installed.", "Update Vorn Manually",
       ButtonVariant::Error, A::DownloadUpdate},
      {AutoupdateState::ReadyToInstall, "Update available (v2)", "Relaunch Vorn",
       ButtonVariant::Warn, A::Relaunch},
      {AutoupdateState::Installing, "Updating...", nullptr, {}, {}},
  };
  for (const VersionRowCase& c : cases) {
    SCOPED_TRACE(c.status);
    // "v2" is passed as the pending version for every state, but only ReadyToInstall is expected
    // to show it. The problem text is left at its default, which gives "(up to date)".
    const VersionRow row = version_row(c.state, "v1", "v2");
    EXPECT_EQ(row.status, c.status);
    // An ASSERT rather than an EXPECT, because the lines below dereference the button and a
    // mismatch must end the test first.
    ASSERT_EQ(row.button.has_value(), c.label != nullptr);
    if (!row.button) continue;
    EXPECT_EQ(row.button->label, c.label);
    EXPECT_EQ(row.button->variant, c.variant);
    EXPECT_EQ(row.button->action, c.action);
  }
  // Nothing to check with: no "(up to date)", no button that changes nothing.
  const VersionRow without = version_row(std::nullopt, "v1", std::nullopt);
  EXPECT_EQ(without.status, "Version is v1");
  EXPECT_FALSE(without.button);
  EXPECT_EQ(referral_count_text(0), std::nullopt);
  EXPECT_EQ(referral_count_text(1), "1 person signed up using your referral");
  EXPECT_EQ(referral_count_text(2), "2 people signed up using your referral");
}

// The Account page in a window, signed in as Ada against the loopback service, with the photo
// cache in a folder of the test's own.
class AccountPageTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  // The variable is process-wide, so its old value is kept for the destructor. It has to point at
  // the temporary folder before a page is created, since MainSettingsPageView::create works out
  // the photo folder once and keeps it.
  AccountPageTest() {
    const char* before = std::getenv("XDG_CACHE_HOME");
    if (before != nullptr) cache_before_ = before;
    ::setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
  }
  // A variable that was not set before is removed again rather than set to an empty string, so
  // that later tests see the environment as they would have without this one.
  ~AccountPageTest() override {
    if (cache_before_) {
      ::setenv("XDG_CACHE_HOME", cache_before_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CACHE_HOME");
    }
  }

  // The photo address is built on the local service's own URL, so the download can be scripted and
  // its requests counted by path.
  void sign_in_with_photo(const std::string& photo_path) {
    server::User user = server::testing::SignedInService::user_expiring_in(1h);
    user.metadata.photo_url = service_.service.url() + photo_path;
    service_.api->set_user(user);
  }

  // Creates the handles, the host window and the page, but does not select the page. The default
  // parent holds no workspace actions.
  void open(settings_modal::AccountPageParentActions parent = {}) {
    handles_.emplace(vorn::testing::global_resource_handles(app, settings));
    // Must come before the page is created from these handles, so that its photo address and
    // referral requests come from the scripted service.
    handles_->server_api = service_.api;
    open_host<MainSettingsPageView, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<MainSettingsPageView, Pick>>& cx) {
          page_ = cx.template add_typed_action_view<MainSettingsPageView>(
              [&](MainSettingsPageView::Cx& pcx) {
                return MainSettingsPageView::create(*handles_, parent, pcx);
              });
          // Every event of the page adds one "update check" entry to the harness's log, which lets
          // a test count emitted events.
          cx.subscribe_to_view(*page_, [log = log](auto&, const auto&, const MainSettingsPageEvent&,
                                                   auto&) { log->push_back("update check"); });
          return *page_;
        },
        {640, 400});
    platform->run_until_idle();
  }
  // Stands in for the user choosing the page: this call is what starts the referral and photo
  // requests.
  void select() {
    app.update([&](vuvodo::MutableAppContext& store) {
      page_->update(store, [](MainSettingsPageView& view, MainSettingsPageView::Cx& cx) {
        view.on_page_selected(cx);
      });
    });
  }
  std::optional<ProfilePhoto> photo() {
    return app.update([&](vuvodo::MutableAppContext& store) { return store.view(*page_).photo(); });
  }
  std::uint64_t referral_count() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(*page_).invite_preview()).referral_count();
    });
  }
  // A photo has settled once it has a file or is marked failed. While the download runs the entry
  // exists with neither, and before the first selection there is no entry, so both keep the wait
  // going, for up to 30 seconds.
  bool photo_settles() {
    return platform->run_until(
        [&] {
          auto shown = photo();
          return shown && (shown->file || shown->failed);
        },
        std::chrono::steady_clock::now() + 30s);
  }
  size_t photo_requests(const std::string& path) const {
    return service_.service.requests_to(path).size();
  }

  base::TempDir cache_;
  std::optional<std::string> cache_before_;
  server::testing::SignedInService service_;
  std::optional<GlobalResourceHandles> handles_;
  std::optional<vuvodo::ViewHandle<MainSettingsPageView>> page_;
};

TEST_F(AccountPageTest, ThePhotoIsFetchedOnceIntoTheCacheFolder) {
  service_.service.script_path("/photos/ada.png", Answer{.body = test_service::test_photo_png(),
                                                         .content_type = "image/png"});
  sign_in_with_photo("/photos/ada.png");
  open();
  select();
  ASSERT_TRUE(photo_settles());
  // The expected name comes from the same function the page uses, so the test fixes the folder,
  // vorn/images under the cache home, and not the naming scheme.
  const std::filesystem::path expected = server::user_photo_path(
      cache_.path() / "vorn" / "images", service_.service.url() + "/photos/ada.png");
  EXPECT_EQ(photo()->file, expected);
  EXPECT_TRUE(std::filesystem::exists(expected));
  // The second selection finds an entry for the same address and returns early, so the request
  // count below stays at 1.
  select();
  platform->run_until_idle();
  EXPECT_EQ(photo_requests("/photos/ada.png"), 1u);
}

TEST_F(AccountPageTest, APhotoThatFailsIsLoggedOnceAndNotAskedForAgain) {
  service_.service.script_path("/photos/gone.png", Answer{.status = 404, .body = "{}"});
  sign_in_with_photo("/photos/gone.png");
  base::LogCapture captured("vorn::settings_modal::main_page");
  open();
  // The first pass starts the download and waits for the 404. The next two find the failed entry
  // already settled, so three selections still make one request and one log line.
  for (int i = 0; i < 3; ++i) {
    select();
    ASSERT_TRUE(photo_settles());
  }
  EXPECT_TRUE(photo()->failed);
  EXPECT_FALSE(photo()->file);
  EXPECT_EQ(photo_requests("/photos/gone.png"), 1u);
  const auto lines = captured.lines();
  ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.starts_with("error: Couldn't download & process file ");
                          }),
            1);
  // The address may carry secrets in its query: only the local file is named.
  EXPECT_THAT(captured.text(), ::testing::Not(::testing::HasSubstr("gone.png")));
}

TEST_F(AccountPageTest, EachSelectionAsksForTheReferralCountAndFailuresKeepIt) {
  service_.service.script_operation(
      "GetReferralStatus",
      Answer{.body = R"({"data":{"referralStatus":{"referralCode":"ADA1","numberClaimed":2}}})"});
  open();
  // Zero is the card's starting value, which shows that opening the page has not asked for the
  // count.
  EXPECT_EQ(referral_count(), 0u);
  select();
  // The answer arrives asynchronously, so the test waits for the count itself to become 2.
  ASSERT_TRUE(platform->run_until([&] { return referral_count() == 2; },
                                  std::chrono::steady_clock::now() + 30s));
  service_.service.script_operation("GetReferralStatus",
                                    Answer{.status = 500, .body = R"({"error":"down"})"});
  select();
  // The count is meant to stay the same, so it cannot signal that the second answer came. The wait
  // is for the second request instead, and the platform is then run until idle before the count is
  // read.
  ASSERT_TRUE(platform->run_until(
      [&] { return service_.service.operation_requests("GetReferralStatus").size() == 2; },
      std::chrono::steady_clock::now() + 30s));
  platform->run_until_idle();
  EXPECT_EQ(referral_count(), 2u);
}

TEST_F(AccountPageTest, TheUpdateCheckIsAnEventAndTheDownloadOnlyLogs) {
  base::LogCapture captured("vorn::settings_modal::main_page");
  open();
  // Both actions are sent in one update, yet a single entry is expected: the check emits an event,
  // the download does not.
  EXPECT_THAT(logged([&] {
                app.update([&](vuvodo::MutableAppContext& store) {
                  page_->update(store,
                                [](MainSettingsPageView& view, MainSettingsPageView::Cx& cx) {
                                  view.handle_action(MainSettingsPageAction::CheckForUpdate, cx);
                                  view.handle_action(MainSettingsPageAction::DownloadUpdate, cx);
                                });
                });
                platform->run_until_idle();
              }),
              ::testing::ElementsAre("update check"));
  EXPECT_EQ(captured.count("warning: No handler available for DownloadUpdate action"), 1u);
}

}  // namespace
}  // namespace vorn::settings_modal
