/*
 * Runs read_system_theme against a headless platform, with a callback in place of the desktop's
 * answer. Promises hold that callback back where a test must act before the answer arrives, and
 * atomic flags tell the test thread how far the background task has come. The test thread doubles
 * as the main thread: posted work runs when a test drives the platform, and the settings are then
 * read back through the channel's receiver.
 */
#include "app/startup/system_theme_read.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>

#include "app/settings/settings_test_support.h"
#include "app/startup/global_actions/global_actions.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::startup {
namespace {

using settings::Settings;
using settings::SystemTheme;
using theme::ThemeKind;

class SystemThemeReadTest : public ::testing::Test {
 protected:
  SystemThemeReadTest() {
    // The dark answer is dispatched as a global action by name, so the actions must be registered
    // before a test starts.
    workspace::register_global_actions(
        app, [](vuvodo::MutableAppContext&) { return app_state::AppState{}; });
  }

  // Starts from Light with Dracula as the pair's dark half, so a turn to Dracula shows that the
  // pair was consulted.
  void follow_the_desktop() {
    settings.sender.update_without_waiting([](Settings& s) {
      s.selected_system_themes = theme::SelectedSystemThemes{ThemeKind::Light, ThemeKind::Dracula};
      s.toggle_theme(ThemeKind::Light);
    });
  }
  // Gives background work up to five seconds of real time; false means the condition was not met
  // by then.
  bool run_until(const std::function<bool()>& done) {
    return platform->run_until(done, std::chrono::steady_clock::now() + std::chrono::seconds(5));
  }

  std::shared_ptr<vuvodo::headless::HeadlessPlatform> platform =
      std::make_shared<vuvodo::headless::HeadlessPlatform>(
          vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  watch::Channel<Settings> settings = watch::channel(settings::testing::default_settings());
  std::shared_ptr<std::uint64_t> changes = std::make_shared<std::uint64_t>(0);
};

// Start-up goes on while the portal has not answered; its dark answer then turns a theme that
// follows the desktop.
TEST_F(SystemThemeReadTest, StartUpDoesNotWaitForTheAnswer) {
  follow_the_desktop();
  // The future is shared because std::function needs a copyable callable, and a plain std::future
  // can only be moved.
  auto answer = std::make_shared<std::promise<bool>>();
  auto asked = std::make_shared<std::atomic<bool>>(false);
  read_system_theme(
      app, settings,
      [asked, future = answer->get_future().share()] {
        *asked = true;
        return future.get();
      },
      changes);
  EXPECT_TRUE(run_until([&] { return asked->load(); }));
  // Drains the main thread while the callback is still blocked, so the Light check below sees more
  // than a task that has not run yet.
  platform->run_until_idle();
  EXPECT_EQ(settings.receiver.read()->theme_kind, ThemeKind::Light);
  answer->set_value(true);
  EXPECT_TRUE(
      run_until([&] { return settings.receiver.read()->theme_kind == ThemeKind::Dracula; }));
  EXPECT_EQ(settings.receiver.read()->system_theme, SystemTheme::Dark);
}

// The desktop reported a change while the portal was being asked: that change is newer.
TEST_F(SystemThemeReadTest, AnAnswerAfterAChangeOfTheDesktopsIsDropped) {
  follow_the_desktop();
  auto answer = std::make_shared<std::promise<bool>>();
  auto returned = std::make_shared<std::atomic<bool>>(false);
  read_system_theme(
      app, settings,
      [returned, future = answer->get_future().share()] {
        const bool dark = future.get();
        *returned = true;
        return dark;
      },
      changes);
  // The call above has already copied 0, so 1 no longer matches, whenever the background task
  // runs.
  ++*changes;
  answer->set_value(true);
  EXPECT_TRUE(run_until([&] { return returned->load(); }));
  // A dropped answer leaves no sign to wait for, so the test watches for 300 ms and expects Dark
  // not to appear.
  EXPECT_FALSE(platform->run_until(
      [&] { return settings.receiver.read()->system_theme == SystemTheme::Dark; },
      std::chrono::steady_clock::now() + std::chrono::milliseconds(300)));
  EXPECT_EQ(settings.receiver.read()->theme_kind, ThemeKind::Light);
}

TEST_F(SystemThemeReadTest, TheAnswerAppliesAsTheDesktopsOwnChangeWould) {
  struct Case {
    const char* name;
    bool following;
    bool dark;
    ThemeKind theme;
    SystemTheme system_theme;
  };
  const Case cases[] = {
      {"dark, following", true, true, ThemeKind::Dracula, SystemTheme::Dark},
      // Known all the same: turning "sync with OS" on later picks the pair's dark theme.
      {"dark, not following", false, true, ThemeKind::Dark, SystemTheme::Dark},
      {"light, following", true, false, ThemeKind::Light, SystemTheme::Light},
  };
  for (const Case& c : cases) {
    // The cases share one channel: the first leaves Dracula and Dark behind, which would satisfy
    // or spoil later checks.
    settings.sender.update_without_waiting([](Settings& s) {
      s.selected_system_themes.reset();
      s.toggle_theme(ThemeKind::Dark);
      s.system_theme = SystemTheme::Light;
    });
    if (c.following) follow_the_desktop();
    auto answered = std::make_shared<std::atomic<bool>>(false);
    read_system_theme(
        app, settings,
        [answered, dark = c.dark] {
          *answered = true;
          return dark;
        },
        changes);
    ASSERT_TRUE(run_until([&] { return answered->load(); })) << c.name;
    // A dark answer is posted to the main thread after it; a light one posts nothing.
    if (c.dark) {
      // The flag is set before the callback returns, so the post may still be to come.
      EXPECT_TRUE(run_until([&] {
        return settings.receiver.read()->system_theme == c.system_theme;
      })) << c.name;
    }
    platform->run_until_idle();
    EXPECT_EQ(settings.receiver.read()->theme_kind, c.theme) << c.name;
    EXPECT_EQ(settings.receiver.read()->system_theme, c.system_theme) << c.name;
  }
}

}  // namespace
}  // namespace vorn::startup
