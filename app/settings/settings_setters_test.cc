/*
 * Runs the settings setters against a real channel and a test store, then compares two results:
 * the live Settings seen through the receiver and the text kept under a key in the store. Many
 * setters take both the sender and the store, while the changelog functions use only the store and
 * set_display_count only the sender. Stored values are JSON text, so a stored string carries its
 * own quotes. Further tests cover toggles from two threads, the queue behind a subscription, and
 * stored text that cannot be read.
 */
#include "app/settings/settings_setters.h"

#include <gtest/gtest.h>

#include <thread>

#include "app/settings/json_values.h"
#include "app/settings/settings_test_support.h"
#include "app/settings/test_user_defaults.h"
#include "base/test_log_capture.h"

namespace vorn::settings {
namespace {

// GoogleTest builds a new fixture for each test, so no stored key or live change carries over from
// one test to the next.
class SettingsSettersTest : public ::testing::Test {
 protected:
  TestUserDefaults store;
  watch::Channel<Settings> channel = watch::channel(testing::default_settings());
  // Returns a copy of the current snapshot, so a value taken here does not follow later updates;
  // call it again after a setter.
  Settings live() const { return *channel.receiver.read(); }
  std::optional<std::string> stored(std::string_view key) const {
    return store.read_from_user_defaults(key);
  }
};

// Reading, flipping and writing have to act as one step. If two threads read the same value, one
// flip would vanish, and if the store were written outside that step, the stored key could end up
// behind the live flag.
TEST_F(SettingsSettersTest, ConcurrentTogglesLoseNothing) {
  auto toggles = [&] {
    for (int i = 0; i < 1000; ++i)
      toggle_autosuggestions_and_write_to_user_defaults(channel.sender, store);
  };
  std::thread a(toggles), b(toggles);
  a.join();
  b.join();
  // 2000 toggles from true: back to true, and the stored key agrees.
  EXPECT_TRUE(live().autosuggestions);
  EXPECT_EQ(stored("Autosuggestions"), "true");
  // The return value is the new state, so one more toggle from true gives false.
  EXPECT_FALSE(toggle_autosuggestions_and_write_to_user_defaults(channel.sender, store));
  EXPECT_EQ(stored("Autosuggestions"), "false");
}

TEST_F(SettingsSettersTest, SubscribersReceiveNextAndPrevious) {
  // Subscribed before the toggle so that the change lands in this queue. try_recv does not wait,
  // so the setter must have queued the change by the time it returns.
  auto changes = channel.receiver.subscribe();
  toggle_autosuggestions_and_write_to_user_defaults(channel.sender, store);
  auto change = changes.try_recv();
  ASSERT_TRUE(change);
  EXPECT_FALSE(change->next->autosuggestions);
  EXPECT_TRUE(change->previous->autosuggestions);
}

TEST_F(SettingsSettersTest, WrittenKeysAndLiveValues) {
  set_new_font_size_and_write_to_user_defaults(channel.sender, store, 40.0f);
  // A whole number keeps its decimal part in the store: 40 is written as "40.0".
  EXPECT_EQ(stored("FontSize"), "40.0");
  EXPECT_EQ(live().font_size, 40.0f);

  toggle_spacing_and_write_to_user_defaults(channel.sender, store);
  set_new_line_height_and_write_to_user_defaults(channel.sender, store, 1.5f);
  EXPECT_EQ(stored("Spacing"), "\"Compact\"");
  EXPECT_EQ(stored("LineHeightRatio"), "1.5");
  // Shows that the line height setter recomputes the metrics with the Compact mode set just
  // before: 0.16 is the Compact value at ratio 1.5.
  EXPECT_NEAR(live().spacing_metrics.lines_a, 0.16f, 1e-6);
  EXPECT_FALSE(live().spacing_metrics.normal_spacing);

  set_extra_meta_keys_and_write_to_user_defaults(channel.sender, store, true, false);
  EXPECT_EQ(stored("ExtraMetaKeys"), R"({"left_alt":true,"right_alt":false})");
  set_editor_and_write_to_user_defaults(channel.sender, store, std::nullopt);
  // Clearing the editor still writes the key, as JSON null, rather than leaving it out.
  EXPECT_EQ(stored("OpenFileEditor"), "null");
  set_new_font_family_and_write_to_user_defaults(channel.sender, store, "Fira Code",
                                                 vuvodo::fonts::FamilyId{7});
  // The store gets the family's name and the live settings get its id.
  EXPECT_EQ(stored("FontName"), "\"Fira Code\"");
  EXPECT_EQ(live().monospace_font_family, vuvodo::fonts::FamilyId{7});
}

TEST_F(SettingsSettersTest, QuakeSizeStartsFromTheEdgeDefault) {
  set_quake_mode_pin_position_and_write_to_user_defaults(channel.sender, store,
                                                         QuakeModePinPosition::Left);
  QuakeModeSettings without_left = live().quake_mode_settings;
  // With the entry for Left erased, the setter has no stored size to change. It starts from Left's
  // default of 40 by 100 and replaces only the height, which gives 40 by 50.
  without_left.pin_position_to_size_percentages.erase(QuakeModePinPosition::Left);
  set_quake_mode_settings_and_write_to_user_defaults(channel.sender, store, without_left);
  set_quake_mode_width_or_height_and_write_to_user_defaults(channel.sender, store, std::nullopt,
                                                            50);
  const auto sizes = live().quake_mode_settings.pin_position_to_size_percentages;
  EXPECT_EQ(sizes.at(QuakeModePinPosition::Left), (SizePercentages{40, 50}));
  // Reading the written text back must give the live settings, so writer and reader have to agree
  // on the format.
  auto written = read_quake_mode_settings(*stored("QuakeModeSettings"));
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, live().quake_mode_settings);
}

TEST_F(SettingsSettersTest, FollowingTheSystemTheme) {
  base::LogCapture log("vorn::settings");
  // With the system theme not followed, the live settings stay as they are and one warning is
  // logged, yet the pair is still stored for later use.
  set_selected_system_themes(channel.sender, store, theme::ThemeKind::Dracula,
                             theme::ThemeKind::Koi);
  EXPECT_FALSE(live().selected_system_themes);
  EXPECT_EQ(log.count("warning: Tried to set light system theme setting, but it's not on."), 1u);
  EXPECT_TRUE(stored("SelectedSystemThemes"));

  // "yes" is not a JSON boolean; the toggle must still end with following switched on and a
  // readable "true" in the store.
  store.write_to_user_defaults("SystemTheme", "yes");
  set_theme_and_system_theme(channel.sender, theme::ThemeKind::Dark, SystemTheme::Dark);
  toggle_respect_system_theme(channel.sender, store);
  EXPECT_EQ(stored("SystemTheme"), "true");
  ASSERT_TRUE(live().selected_system_themes);
  // The live pair was empty until this toggle, so Koi comes from the pair stored above; it is the
  // second one, used while the system is Dark.
  EXPECT_EQ(live().theme_kind, theme::ThemeKind(theme::ThemeKind::Koi));

  // Off again: the stored "Theme" decides, and flag and state stay in step.
  write_theme_to_user_defaults(store, theme::ThemeKind::SolarizedLight);
  // The write above changed only the store, so the live theme is still Koi until this toggle picks
  // up SolarizedLight.
  toggle_respect_system_theme(channel.sender, store);
  EXPECT_EQ(stored("SystemTheme"), "false");
  EXPECT_FALSE(live().selected_system_themes);
  EXPECT_EQ(live().theme_kind, theme::ThemeKind(theme::ThemeKind::SolarizedLight));
}

TEST_F(SettingsSettersTest, ChangelogMarks) {
  EXPECT_FALSE(has_changelog_been_shown(store, "v1"));
  mark_changelog_shown(store, "v1");
  EXPECT_EQ(stored("ChangelogVersions"), R"({"v1":true})");
  // Adding v2 must keep the mark for v1, so the stored record is extended and not replaced.
  mark_changelog_shown(store, "v2");
  EXPECT_TRUE(has_changelog_been_shown(store, "v1"));
  EXPECT_TRUE(has_changelog_been_shown(store, "v2"));

  store.write_to_user_defaults("ChangelogVersions", "not json");
  // Text that does not parse is left untouched instead of being overwritten with a new record, and
  // the version then counts as not shown.
  mark_changelog_shown(store, "v3");
  EXPECT_EQ(stored("ChangelogVersions"), "not json");
  EXPECT_FALSE(has_changelog_been_shown(store, "v3"));
  // Valid JSON of the wrong shape, an array instead of an object, also counts as not shown.
  store.write_to_user_defaults("ChangelogVersions", "[1]");
  EXPECT_FALSE(has_changelog_been_shown(store, "v3"));

  // A value nested deeper than any record is refused, not walked until the stack runs out.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  store.write_to_user_defaults("ChangelogVersions", deep);
  mark_changelog_shown(store, "v4");
  EXPECT_EQ(stored("ChangelogVersions"), deep);
  EXPECT_FALSE(has_changelog_been_shown(store, "v4"));
}

TEST_F(SettingsSettersTest, ASubscriptionNobodyDrainsNeverHoldsASetter) {
  auto changes = channel.receiver.subscribe();
  // Goes 50 past the queue's capacity with nobody reading. Everything runs on one thread, so a
  // setter that waited for room would hang here.
  const int updates = static_cast<int>(watch::kChangeQueueCapacity) + 50;
  for (int i = 0; i < updates; ++i) set_display_count(channel.sender, static_cast<uint64_t>(i));
  EXPECT_EQ(live().display_count, static_cast<uint64_t>(updates - 1));
  // The subscription skips the oldest changes and still sees the newest.
  std::optional<uint64_t> last;
  while (true) {
    auto change = changes.try_recv();
    if (!change) {
      // A lag report means changes were dropped, not that the queue is empty, so reading goes on;
      // another error ends the loop.
      if (change.error().reason == base::RecvError::kLagged) continue;
      break;
    }
    last = change->next->display_count;
  }
  EXPECT_EQ(last, static_cast<uint64_t>(updates - 1));
}

}  // namespace
}  // namespace vorn::settings
