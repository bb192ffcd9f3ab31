/*
 * Runs the real watcher thread against a temporary directory and checks what it publishes. The
 * tests write, move or delete files, wait for the notices, then look at the settings, and in one
 * case at the shared copy too. Most start through `start()`, which consumes the notice of the
 * first load so that later notices stem from the test's own changes.
 */
#include "app/settings/config_watcher.h"

#include <gtest/gtest.h>

#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace vorn::settings {
namespace {

using user_config::VornConfigUpdateType;
using namespace std::chrono_literals;

constexpr auto kDelay = 300ms;

const char* const kTheme = R"(name: Mine
background: '#101010'
accent: '#00ff00'
foreground: '#ffffff'
details: darker
terminal_colors:
  normal: ['#000', '#f00', '#0f0', '#ff0', '#00f', '#f0f', '#0ff', '#fff']
  bright: ['#111', '#f11', '#1f1', '#ff1', '#11f', '#f1f', '#1ff', '#fff']
)";

// Members are built in the order declared and destroyed in reverse, and several depend on that:
// `paths` needs `dir`, and the update ends need `channel`.
class ConfigWatcherTest : public ::testing::Test {
 protected:
  ConfigWatcherTest() {
    // With the folders in place the watch can succeed at the first try.
    std::filesystem::create_directories(paths.themes);
    std::filesystem::create_directories(paths.workflows);
    std::filesystem::create_directories(paths.launch_configs);
    shared->config = user_config::VornConfig::load(paths);
  }

  void start() {
    // Moves `update_sender` away, so a test can start the watcher once. The retry period is 50 ms
    // here instead of the usual second.
    watcher.emplace(paths, kDelay, 50ms, std::move(update_sender), shared, settings.sender);
    EXPECT_EQ(next_update(), VornConfigUpdateType::All);
  }

  // Gives nullopt when no notice arrives in time. The long default suits a notice that must come;
  // a check for silence passes a shorter wait.
  std::optional<VornConfigUpdateType> next_update(std::chrono::milliseconds within = 5s) {
    auto update = updates.recv_until(std::chrono::steady_clock::now() + within);
    return update ? std::optional(*update) : std::nullopt;
  }

  // Every update that arrives within two debounce windows.
  std::vector<VornConfigUpdateType> updates_settling() {
    // Each wait is 2 × 300 + 200 = 800 ms and begins anew after a notice, so the loop ends after
    // 800 ms of silence, not 800 ms in total.
    std::vector<VornConfigUpdateType> seen;
    while (auto update = next_update(2 * kDelay + 200ms)) seen.push_back(*update);
    return seen;
  }

  void write(const std::filesystem::path& relative, std::string_view text) {
    dir.write(relative, text);
  }

  base::TempDir dir;
  user_config::ConfigPaths paths{dir.path() / ".vorn"};
  std::shared_ptr<SharedVornConfig> shared = std::make_shared<SharedVornConfig>();
  watch::Channel<Settings> settings = watch::channel(Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));
  std::pair<ConfigUpdateSender, base::BroadcastSubscriber<VornConfigUpdateType>> channel =
      base::make_broadcast<VornConfigUpdateType>(10, base::Overflow::kDropOldest);
  ConfigUpdateSender update_sender = channel.first;
  // Subscribed before the watcher exists, so the notice of the first load is there to be received.
  base::BroadcastReceiver<VornConfigUpdateType> updates = channel.second.subscribe();
  // Declared last so that it is destroyed first: its thread is joined before the directory and the
  // channels go.
  std::optional<VornConfigWatcher> watcher;
};

TEST_F(ConfigWatcherTest, EachKindReloadsAloneOncePerBurst) {
  write(".vorn/workflows/old.yaml", "name: old\ncommand: ls\n");
  start();
  // The settings began with an empty configuration, so this workflow can only have come from the
  // first load.
  EXPECT_EQ(settings.receiver.read()->vorn_config.local_workflows.size(), 1u);

  // A burst of writes to one file is one reload of its kind only.
  for (int i = 0; i < 3; ++i) write(".vorn/themes/my_theme.yaml", kTheme);
  EXPECT_EQ(updates_settling(), std::vector{VornConfigUpdateType::Themes});
  // The expected name follows the file name, `my_theme` giving "My Theme", and not the "Mine"
  // written inside the file.
  const auto mine = theme::ThemeKind::custom("My Theme", paths.themes / "my_theme.yaml");
  EXPECT_TRUE(settings.receiver.read()->vorn_config.theme_config.entries().contains(mine));
  {
    // The watcher thread is still running and writes this copy under the exclusive lock.
    std::shared_lock lock(shared->mutex);
    EXPECT_TRUE(shared->config.theme_config.entries().contains(mine));
  }

  write(".vorn/workflows/new.yaml", "name: new\ncommand: pwd\n");
  EXPECT_EQ(updates_settling(), std::vector{VornConfigUpdateType::LocalWorkflows});
  EXPECT_EQ(settings.receiver.read()->vorn_config.local_workflows.size(), 2u);

  write(".vorn/launch_configurations/work.yaml", "name: work\nwindows: []\n");
  EXPECT_EQ(updates_settling(), std::vector{VornConfigUpdateType::LaunchConfigs});
  EXPECT_EQ(settings.receiver.read()->vorn_config.launch_configs.size(), 1u);

  // A deletion counts as a change too: the reload takes the list from two workflows back to one.
  std::filesystem::remove(paths.workflows / "old.yaml");
  EXPECT_EQ(updates_settling(), std::vector{VornConfigUpdateType::LocalWorkflows});
  EXPECT_EQ(settings.receiver.read()->vorn_config.local_workflows.size(), 1u);

  write(".vorn/keybindings.yaml", "{}");
  // The folder's name merely begins with "themes", so matching paths by plain text prefix would
  // fail here.
  write(".vorn/themes-old/t.yaml", kTheme);
  EXPECT_EQ(updates_settling(), std::vector<VornConfigUpdateType>{});
}

// Dropping many theme files at once reloaded and published every theme once per file, which held
// the interface for seconds.
TEST_F(ConfigWatcherTest, ManyFilesDroppedAtOnceAreReloadedTogether) {
  start();
  base::LogCapture log("vorn::user_config");
  constexpr int kFiles = 200;
  for (int i = 0; i < kFiles; ++i) {
    write(fmt::format(".vorn/themes/theme_{}.yaml", i), kTheme);
  }
  // The number of notices depends on timing, so one is enough; draining them also waits for the
  // reloads to finish.
  EXPECT_FALSE(updates_settling().empty());
  // The file written last must be present, which shows that a reload followed the final write.
  const auto last = theme::ThemeKind::custom("Theme 199", paths.themes / "theme_199.yaml");
  EXPECT_TRUE(settings.receiver.read()->vorn_config.theme_config.entries().contains(last));
  // The events of one burst may straddle a reload, never more than a handful of times.
  EXPECT_LE(log.count("info: Received ThemesUpdate VornConfigEvent"), 5u);
}

TEST_F(ConfigWatcherTest, AMoveIsMappedByItsSource) {
  // Written before the start, so the rename is the one change the watcher sees.
  write(".vorn/themes/moving.yaml", "name: moving\ncommand: ls\n");
  start();
  std::filesystem::rename(paths.themes / "moving.yaml", paths.workflows / "moving.yaml");
  // The destination is the workflows folder, yet no workflows notice is expected.
  EXPECT_EQ(updates_settling(), std::vector{VornConfigUpdateType::Themes});
}

TEST_F(ConfigWatcherTest, EditingTheCurrentCustomThemeShowsAtOnce) {
  write(".vorn/themes/my_theme.yaml", kTheme);
  // No lock is needed yet, as the watcher thread has not started.
  shared->config = user_config::VornConfig::load(paths);
  const auto mine = theme::ThemeKind::custom("My Theme", paths.themes / "my_theme.yaml");
  // Makes the custom theme current beforehand; a reload replaces the shown theme only when its
  // kind is the current one.
  settings.sender.update([&](Settings& next) {
    next.vorn_config = user_config::VornConfig::load(paths);
    next.toggle_theme(mine);
  });
  start();
  const theme::VornTheme before = settings.receiver.read()->theme;
  std::string edited = kTheme;
  // Replaces the seven characters of the background colour, so the edited theme must differ from
  // `before`.
  edited.replace(edited.find("#101010"), 7, "#202020");
  write(".vorn/themes/my_theme.yaml", edited);
  EXPECT_EQ(updates_settling(), std::vector{VornConfigUpdateType::Themes});
  const auto snapshot = settings.receiver.read();
  const Settings& after = *snapshot;
  EXPECT_NE(after.theme, before);
  EXPECT_EQ(after.theme, after.vorn_config.theme_config.theme(mine));
}

TEST_F(ConfigWatcherTest, AMissingDirectoryIsWatchedOnceItExists) {
  std::filesystem::remove_all(paths.config_dir);
  // Bypasses `start()`, which would wait for a first load that cannot happen while the directory
  // is missing.
  watcher.emplace(paths, kDelay, 50ms, std::move(update_sender), shared, settings.sender);
  // Long enough for about four retries at 50 ms, none of which may publish.
  EXPECT_EQ(next_update(200ms), std::nullopt);
  // Creates the configuration directory as the parent, and the next retry finds it.
  std::filesystem::create_directories(paths.workflows);
  EXPECT_EQ(next_update(), VornConfigUpdateType::All);
}

}  // namespace
}  // namespace vorn::settings
