/*
 * Drives the four workspace actions the way the program does, by name and with a typed argument,
 * on an App over a headless platform. Results are read where the handlers leave them: in the
 * settings and lifecycle channels, on subscriptions to those channels, in a session database, or
 * in captured log lines. The fixture registers the actions with a collector that returns the
 * fixture's own layout and counts its calls, so a test fills in that layout before it dispatches
 * "workspace:save_app".
 */
#include "app/startup/global_actions/global_actions.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "app/settings/settings_actions.h"
#include "app/workspace/app_menus/setting_toggle_items.h"
#include "app/workspace/persistence/pending_app_state.h"
#include "app/workspace/persistence/read_state.h"
#include "app/workspace/persistence/test_support.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "ui/core/action_registry.h"
#include "ui/menus/popup_menu.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::workspace {
namespace {

using settings::Settings;

class GlobalActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The collector returns a copy of the member, so a layout changed by a test is seen from the
    // next dispatch on. It reaches the fixture through `this`, which outlives the App because the
    // App is a member.
    register_global_actions(app, [this](vuvodo::MutableAppContext&) {
      ++collected;
      return app_state;
    });
  }

  // Declared ahead of `app`, which is created from it: members are initialized in declaration
  // order.
  std::shared_ptr<vuvodo::headless::HeadlessPlatform> platform =
      std::make_shared<vuvodo::headless::HeadlessPlatform>(
          vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  watch::Channel<Settings> settings = watch::channel(Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));
  app_state::AppState app_state;
  int collected = 0;
};

TEST_F(GlobalActionsTest, TheSystemAppearanceAppliesTheFollowedPairsTheme) {
  app.dispatch_global_action("workspace:handle_system_theme_event",
                             SystemThemeEventArg{settings, true});
  EXPECT_EQ(settings.receiver.read()->theme_kind, theme::ThemeKind::Dark);  // no pair: unchanged
  EXPECT_EQ(settings.receiver.read()->system_theme, settings::SystemTheme::Light);

  // With a pair selected, the same event now takes effect. The first theme of the pair is the
  // light one and the second the dark one, so is_dark = true gives Dracula and false gives
  // SolarizedLight.
  settings.sender.update_without_waiting([](Settings& s) {
    s.selected_system_themes =
        theme::SelectedSystemThemes{theme::ThemeKind::SolarizedLight, theme::ThemeKind::Dracula};
  });
  app.dispatch_global_action("workspace:handle_system_theme_event",
                             SystemThemeEventArg{settings, true});
  EXPECT_EQ(settings.receiver.read()->theme_kind, theme::ThemeKind::Dracula);
  EXPECT_EQ(settings.receiver.read()->system_theme, settings::SystemTheme::Dark);
  app.dispatch_global_action("workspace:handle_system_theme_event",
                             SystemThemeEventArg{settings, false});
  EXPECT_EQ(settings.receiver.read()->theme_kind, theme::ThemeKind::SolarizedLight);
  EXPECT_EQ(settings.receiver.read()->system_theme, settings::SystemTheme::Light);
}

TEST_F(GlobalActionsTest, TwoDebugModeTogglesLeaveTheSettingAsItWasAndEachIsBroadcast) {
  // Subscribed before the dispatches so that both changes are queued. The final value alone could
  // not tell two flips from none.
  auto changes = settings.receiver.subscribe();
  app.dispatch_global_action("workspace:toggle_debug_mode", settings);
  app.dispatch_global_action("workspace:toggle_debug_mode", settings);
  EXPECT_FALSE(settings.receiver.read()->debug_mode);
  auto first = changes.try_recv();
  auto second = changes.try_recv();
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->next->debug_mode);
  EXPECT_FALSE(second->next->debug_mode);

  // Toggles racing on several threads each invert the value they find: none is lost.
  std::vector<std::thread> threads;
  // Four threads with 250 flips each make 1000, an even number, so the setting ends at false where
  // it began. One lost flip would leave 999 and end at true.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) settings::toggle_debug_mode(settings.sender);
    });
  }
  // The value is final only once every thread has been joined.
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(settings.receiver.read()->debug_mode);
}

// The menu's "Debug Mode" passes the argument the action takes, so choosing it works.
TEST_F(GlobalActionsTest, TheDebugModeMenuItemFlipsTheSettingThroughTheAction) {
  vuvodo::platform::PopupMenu menu{"Debug", {}};
  menu.items.push_back(vuvodo::platform::make_menu_item(app_menus::debug_mode_item(app, settings)));
  // The check mark is refreshed by this call and not by the setting itself, so it is needed before
  // each look at `checked`.
  vuvodo::platform::menu_needs_update(menu);
  EXPECT_FALSE(menu.items[0].checked);

  // An argument of the wrong type is logged under this name and the handler does not run, so the
  // log tells a type mismatch from other reasons for an unchanged setting.
  base::LogCapture core("vuvodo::core");
  vuvodo::platform::trigger_menu_item(menu.items[0].data);
  EXPECT_TRUE(settings.receiver.read()->debug_mode);
  EXPECT_EQ(core.text().find("Could not downcast"), std::string::npos) << core.text();
  vuvodo::platform::menu_needs_update(menu);
  EXPECT_TRUE(menu.items[0].checked);
}

TEST_F(GlobalActionsTest, TheLifecycleChangeReachesEveryReceiver) {
  auto lifecycle = watch::channel(settings::Lifecycle{});
  auto changes = lifecycle.receiver.subscribe();
  const settings::Lifecycle active{.active_window = vuvodo::WindowId{7}, .is_inactive = false};
  // The argument carries the new value and the channel separately; the handler writes the one into
  // the other, which is what the reader and the subscription observe.
  app.dispatch_global_action("workspace:app_lifecycle_changed",
                             LifecycleEventArg{active, lifecycle});
  EXPECT_EQ(*lifecycle.receiver.read(), active);
  auto change = changes.try_recv();
  ASSERT_TRUE(change);
  EXPECT_EQ(*change->next, active);
  EXPECT_EQ(*change->previous, settings::Lifecycle{});
}

TEST_F(GlobalActionsTest, SaveAppSendsEveryWindowsLayoutToTheWriter) {
  base::TempDir dir;
  {
    // The writer is finished and destroyed at the end of this block, before the database is opened
    // again for reading.
    auto writer = sqlite::start_writer(sqlite::testing::open(dir.path() / "vorn.sqlite"),
                                       [] { return true; });
    ASSERT_TRUE(writer.has_value());
    app_state.windows.push_back(
        app_state::WindowSnapshot{.bounds = app_state::WindowBounds{0, 0, 800, 600},
                                  .tabs = {sqlite::testing::tab(sqlite::testing::leaf("pane"))}});
    app_state.active_window_index = 0;
    app.dispatch_global_action("workspace:save_app", writer->sender());
    writer->finish();
  }
  EXPECT_EQ(collected, 1);
  auto db = sqlite::testing::open(dir.path() / "vorn.sqlite");
  auto data = sqlite::read_sqlite_data(*db);
  ASSERT_TRUE(data.has_value());
  ASSERT_EQ(data->app_state.windows.size(), 1u);
  EXPECT_EQ(data->app_state.windows[0].tabs, app_state.windows[0].tabs);
}

TEST_F(GlobalActionsTest, SaveAppWithTheWriterGoneLogsOncePerDispatchAndGoesOn) {
  // Moving the reader into a local of an inner block destroys it at once, leaving a channel nobody
  // reads. Its capacity of 4 exceeds the two sends below, so they fail for the missing reader and
  // not for a full queue.
  auto [channel, reader] = base::make_bounded_channel<sqlite::ModelEvent>(4);
  { auto gone = std::move(reader); }
  const sqlite::WriterSender sender(channel, std::make_shared<sqlite::PendingAppState>());
  base::LogCapture log("vorn::workspace::global_actions");
  app.dispatch_global_action("workspace:save_app", sender);
  app.dispatch_global_action("workspace:save_app", sender);
  // The layout is collected before the send is tried, so the failing sends still count.
  EXPECT_EQ(collected, 2);
  EXPECT_EQ(log.lines().size(), 2u);
  for (const std::string& line : log.lines()) {
    EXPECT_TRUE(line.starts_with("error: Error trying to send model event ")) << line;
  }

  base::LogCapture core("vuvodo::core");
  // An int is not a sender: the dispatch stops at the argument's type, before the handler, and
  // `collected` stays at 2.
  app.dispatch_global_action("workspace:save_app", 5);
  EXPECT_EQ(core.count("error: Could not downcast argument for action workspace:save_app"), 1u);
  EXPECT_EQ(collected, 2);
}

}  // namespace
}  // namespace vorn::workspace
