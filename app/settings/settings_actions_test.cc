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
  register_settings_actions(app, store, [] { return std::uint64_t{3}; });
  auto channel = watch::channel(Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));

  app.dispatch_global_action("app:toggle_user_ps1", channel);
  app.dispatch_global_action("app:toggle_copy_on_select", channel);
  app.dispatch_global_action("workspace:toggle_spacing", channel);
  app.dispatch_global_action("workspace:handle_display_count_update", channel);
  const Settings s = channel.receiver.read();
  EXPECT_TRUE(s.honor_ps1);
  EXPECT_FALSE(s.copy_on_select);
  EXPECT_EQ(s.spacing_mode, SpacingMode::Compact);
  EXPECT_EQ(s.display_count, 3u);
  EXPECT_EQ(store->read_from_user_defaults("HonorPS1"), "true");
  EXPECT_EQ(store->read_from_user_defaults("CopyOnSelect"), "false");

  base::LogCapture log("vuvodo::core");
  app.dispatch_global_action("app:toggle_user_ps1", 5);
  EXPECT_EQ(log.count("error: Could not downcast argument for action app:toggle_user_ps1"), 1u);
  EXPECT_TRUE(channel.receiver.read().honor_ps1);

  toggle_debug_mode(channel.sender);
  EXPECT_TRUE(channel.receiver.read().debug_mode);
}

}  // namespace
}  // namespace vorn::settings
