/*
 * Runs the full registration on a headless application, then follows two settings toggles from a
 * dispatch by name to the changed setting and its stored text. The store given to
 * `register_modules` and the channel given to each dispatch are where the results show.
 */
#include "app/startup/startup_registrations.h"

#include <gtest/gtest.h>

#include "app/settings/settings.h"
#include "app/settings/test_user_defaults.h"
#include "app/settings/watch/channel.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::startup {
namespace {

// A menu item dispatches its toggle by name once: with every module registered, one dispatch
// flips the setting once (a handler registered twice would flip it back).
TEST(StartupRegistrationsTest, EachSettingToggleFlipsItsSettingOncePerDispatch) {
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  auto store = std::make_shared<settings::TestUserDefaults>();
  register_modules(app, platform, store);
  auto channel = watch::channel(settings::Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));
  // `before` refers into this snapshot, so the snapshot needs a name to outlive the dispatches.
  // The comparison relies on it keeping the old values.
  const auto before_snapshot = channel.receiver.read();
  const settings::Settings& before = *before_snapshot;

  app.dispatch_global_action("app:toggle_user_ps1", channel);
  app.dispatch_global_action("app:toggle_copy_on_select", channel);

  const auto after_snapshot = channel.receiver.read();
  const settings::Settings& after = *after_snapshot;
  EXPECT_NE(after.honor_ps1, before.honor_ps1);
  EXPECT_NE(after.copy_on_select, before.copy_on_select);
  // Booleans are stored as text. Comparing with `after` instead of a fixed word keeps the check
  // independent of the defaults: a setting that went from true to false must read "false".
  EXPECT_EQ(store->read_from_user_defaults("HonorPS1"), after.honor_ps1 ? "true" : "false");
  EXPECT_EQ(store->read_from_user_defaults("CopyOnSelect"),
            after.copy_on_select ? "true" : "false");
}

}  // namespace
}  // namespace vorn::startup
