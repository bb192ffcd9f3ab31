/*
 * Drives the registered actions through a headless app and checks the live settings, the stored
 * JSON and the order in which the two change. A test store that looks into the subscriber's queue
 * on each write shows whether the broadcast came first.
 */
#include "app/settings/settings_actions.h"

#include <gtest/gtest.h>

#include "app/settings/test_user_defaults.h"
#include "base/test_log_capture.h"
#include "ui/core/action_registry.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::settings {
namespace {

TEST(SettingsActionsTest, GlobalActionsChangeAndStoreTheirSetting) {
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  auto store = std::make_shared<TestUserDefaults>();
  // Three differs from the default count of 1, so the check below proves that the callback's value
  // arrived.
  register_settings_actions(app, store, [] { return std::uint64_t{3}; });
  auto channel = watch::channel(Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));

  app.dispatch_global_action("app:toggle_user_ps1", channel);
  app.dispatch_global_action("app:toggle_copy_on_select", channel);
  app.dispatch_global_action("workspace:toggle_spacing", channel);
  app.dispatch_global_action("workspace:handle_display_count_update", channel);
  const auto snapshot = channel.receiver.read();
  const Settings& s = *snapshot;
  // The defaults are false, true, Normal and 1, so each of these four checks needs its action to
  // have run.
  EXPECT_TRUE(s.honor_ps1);
  EXPECT_FALSE(s.copy_on_select);
  EXPECT_EQ(s.spacing_mode, SpacingMode::Compact);
  EXPECT_EQ(s.display_count, 3u);
  EXPECT_EQ(store->read_from_user_defaults("HonorPS1"), "true");
  EXPECT_EQ(store->read_from_user_defaults("CopyOnSelect"), "false");

  base::LogCapture log("vuvodo::core");
  // An int is not a settings channel: the dispatch logs one error, and honor_ps1 keeps the true
  // from the first toggle.
  app.dispatch_global_action("app:toggle_user_ps1", 5);
  EXPECT_EQ(log.count("error: Could not downcast argument for action app:toggle_user_ps1"), 1u);
  EXPECT_TRUE(channel.receiver.read()->honor_ps1);

  // Called directly, since register_settings_actions adds no action for debug mode.
  toggle_debug_mode(channel.sender);
  EXPECT_TRUE(channel.receiver.read()->debug_mode);
}

// Records, at each write, whether a subscriber had already been told of a change.
class OrderCheckingDefaults : public TestUserDefaults {
 public:
  explicit OrderCheckingDefaults(base::BroadcastReceiver<watch::ValueChange<Settings>>& changes)
      : changes_(changes) {}
  void write_to_user_defaults(std::string_view key, std::string json) override {
    // Looks for a queued change before passing the write on. The flag stays set once true, so a
    // broadcast that came ahead of a write is remembered until the test reads it.
    broadcast_before_write = broadcast_before_write || changes_.try_recv().has_value();
    TestUserDefaults::write_to_user_defaults(key, std::move(json));
  }
  bool broadcast_before_write = false;

 private:
  base::BroadcastReceiver<watch::ValueChange<Settings>>& changes_;
};

TEST(SettingsActionsTest, TheSpacingToggleStoresSpacingBeforeItBroadcasts) {
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  auto channel = watch::channel(Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));
  // Subscribed before the dispatch so that the change is queued here; the store polls this same
  // receiver.
  auto changes = channel.receiver.subscribe();
  auto store = std::make_shared<OrderCheckingDefaults>(changes);
  register_settings_actions(app, store, [] { return std::uint64_t{1}; });

  app.dispatch_global_action("workspace:toggle_spacing", channel);
  EXPECT_FALSE(store->broadcast_before_write);
  EXPECT_EQ(store->read_from_user_defaults("Spacing"), "\"Compact\"");
  // Takes the first change off the queue. Left there, it would be found by the second toggle's
  // write and look like a broadcast that came too early.
  auto change = changes.try_recv();
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->next->spacing_mode, SpacingMode::Compact);
  EXPECT_EQ(change->previous->spacing_mode, SpacingMode::Normal);

  app.dispatch_global_action("workspace:toggle_spacing", channel);
  EXPECT_FALSE(store->broadcast_before_write);
  EXPECT_EQ(store->read_from_user_defaults("Spacing"), "\"Normal\"");
  EXPECT_EQ(channel.receiver.read()->spacing_mode, SpacingMode::Normal);
}

}  // namespace
}  // namespace vorn::settings
