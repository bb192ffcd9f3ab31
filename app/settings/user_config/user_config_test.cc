/*
 * Tests the configuration code from the delay setting to saved launch files. The first tests are
 * tables of inputs and results for pure functions, plus one that changes the environment. The
 * `SaveLaunchConfigTest` ones work on real files in a temporary directory: they save through
 * `save_new_launch_config`, then look at the disk, the file modes, the log and what
 * `load_launch_configs` reads back. Tests that change process-wide state, such as HOME, the file
 * size limit or a signal handler, put it back themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/launch_config/launch_config_file.h"
#include "app/settings/user_config/config_watcher_event.h"
#include "app/settings/user_config/vorn_config.h"
#include "base/test_hostile_yaml.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::user_config {
namespace {

TEST(UserConfigTest, WatcherDelay) {
  using std::chrono::milliseconds;
  // "0" is a valid delay, not a reason to fall back. Signs, blanks, overflow, bytes that aren't
  // UTF-8 and a missing value all give the default of 10000.
  const std::pair<std::optional<std::string_view>, milliseconds> cases[] = {
      {"250", milliseconds(250)},    {"+250", milliseconds(250)},
      {"0", milliseconds(0)},        {"4294967295", milliseconds(4294967295)},
      {"-5", milliseconds(10000)},   {"abc", milliseconds(10000)},
      {"", milliseconds(10000)},     {"+", milliseconds(10000)},
      {" 25", milliseconds(10000)},  {"4294967296", milliseconds(10000)},
      {"\xff", milliseconds(10000)}, {std::nullopt, milliseconds(10000)},
  };
  for (const auto& [value, delay] : cases) {
    EXPECT_EQ(parse_watcher_delay(value), delay) << value.value_or("unset");
  }
}

TEST(UserConfigTest, HumanReadableNames) {
  // Underscores become spaces one for one, so two give two. Each word gets a capital and the rest
  // in lower case, beyond ASCII as well. Only a lower-case extension is removed: `x.YAML` keeps
  // its own, which is then lower-cased with the word.
  const std::pair<const char*, const char*> cases[] = {
      {"solarized_dark.yaml", "Solarized Dark"},
      {"MY_THEME.yml", "My Theme"},
      {"a__b.yaml", "A  B"},
      {"dracula", "Dracula"},
      {"ärger_öl.yaml", "Ärger Öl"},
      {"x.YAML", "X.yaml"},
  };
  for (const auto& [file, name] : cases) EXPECT_EQ(file_name_to_human_readable_name(file), name);
}

TEST(UserConfigTest, EventsMapByTheirFirstPathsFolder) {
  const ConfigPaths paths("/home/u/.vorn");
  using E = VornConfigWatcherEvent;
  using K = base::FileEvent::Kind;
  struct Case {
    base::FileEvent event;
    E expected;
  };
  // The third member is the error text, given only for the `kError` rows. The rename lists its old
  // path first, so it counts as a themes change though the file ends up in `workflows`.
  const Case cases[] = {
      {{K::kCreate, {"/home/u/.vorn/themes/new.yaml"}, {}}, E::ThemesUpdate},
      {{K::kWrite, {"/home/u/.vorn/themes/deep/er/x.yml"}, {}}, E::ThemesUpdate},
      {{K::kRemove, {"/home/u/.vorn/workflows/w.yaml"}, {}}, E::LocalWorkflowsUpdate},
      {{K::kMetadata, {"/home/u/.vorn/launch_configurations/l.yaml"}, {}}, E::LaunchConfigsUpdate},
      {{K::kRename, {"/home/u/.vorn/themes/t.yaml", "/home/u/.vorn/workflows/t.yaml"}, {}},
       E::ThemesUpdate},
      {{K::kWrite, {"/home/u/.vorn/themes-old/t.yaml"}, {}}, E::NoUpdate},
      {{K::kWrite, {"/home/u/.vorn/keybindings.yaml"}, {}}, E::NoUpdate},
      {{K::kWrite, {"/home/u/.vorn"}, {}}, E::NoUpdate},
      {{K::kRescan, {}, {}}, E::NoUpdate},
      {{K::kError, {}, "lost"}, E::NoUpdate},
      {{K::kError, {"/home/u/.vorn/workflows"}, "lost"}, E::LocalWorkflowsUpdate},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classify_event(paths, c.event), c.expected)
        << (c.event.paths.empty() ? "" : c.event.paths.front().string());
  }
}

// Calls `vorn_config_dir` and not `CONFIG_PATHS`, which would keep its first answer and miss the
// later changes.
TEST(UserConfigTest, ConfigDirectoryFromTheEnvironment) {
  setenv("VORN_CONFIG_DIR", "/tmp/x", 1);
  EXPECT_EQ(vorn_config_dir(), std::filesystem::path("/tmp/x/.vorn"));
  unsetenv("VORN_CONFIG_DIR");
  // Copied into a string, because the pointer from `getenv` may no longer be valid once HOME is
  // set again.
  const std::string home = getenv("HOME");
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(vorn_config_dir(), std::filesystem::path("/home/someone/.vorn"));
  setenv("HOME", home.c_str(), 1);
}

// `dir` must be declared before `paths`, which is built from it. The `.vorn` folder doesn't exist
// yet, so saving has to create what it needs.
class SaveLaunchConfigTest : public ::testing::Test {
 protected:
  base::TempDir dir;
  ConfigPaths paths{dir.path() / ".vorn"};
  launch_config::LaunchConfig config{"Work", {}};
};

TEST_F(SaveLaunchConfigTest, WritesThePrivateFileWithItsHeader) {
  // The name has a subfolder and no extension: the folder is created, `.yaml` is added, and the
  // result is the name relative to the launch folder.
  auto saved = save_new_launch_config(paths, "team/daily", config);
  ASSERT_TRUE(saved) << saved.error().to_string();
  EXPECT_EQ(*saved, "team/daily.yaml");
  const auto file = paths.launch_configs / "team" / "daily.yaml";
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask drops the file type bits that `st_mode` also holds. The file is open to its owner
  // alone, and so is the folder.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(paths.launch_configs.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  const std::string text = dir.read(file.lexically_relative(dir.path()));
  EXPECT_TRUE(text.starts_with(launch_config::kLaunchConfigHeader));
  // Loading also looks into subfolders, as the file lies under `team`.
  const auto loaded = load_launch_configs(paths.launch_configs);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded.front().name, "Work");
}

TEST_F(SaveLaunchConfigTest, RefusesNamesThatLeaveTheFolder) {
  std::filesystem::create_directories(paths.launch_configs);
  std::filesystem::create_directories(dir.path() / "outside");
  // A link inside the folder that leads out of it: `link/evil` looks harmless as text, so
  // comparing the names alone wouldn't refuse it.
  std::filesystem::create_directory_symlink(dir.path() / "outside", paths.launch_configs / "link");
  for (const char* name :
       {"", " .yaml", "/etc/evil", "../evil", "a/../../evil.yaml", "link/evil", "link/sub/evil"}) {
    EXPECT_FALSE(save_new_launch_config(paths, name, config)) << name;
  }
  // A refusal must come before anything is written; even a `sub` folder made through the link
  // would show up here.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "outside"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "evil.yaml"));
  EXPECT_EQ(save_new_launch_config(paths, "", config).error().message(), "File name is empty");
}

// A file size limit fails the write as a full disk does: the saved configuration it would
// have replaced is still whole, and nothing is left beside it.
TEST_F(SaveLaunchConfigTest, AFailedReplacementLeavesTheOldFileWhole) {
  ASSERT_TRUE(save_new_launch_config(paths, "daily", config));
  const std::filesystem::path file = paths.launch_configs / "daily.yaml";
  const std::string before = dir.read(file.lexically_relative(dir.path()));
  const launch_config::TabTemplate tab{
      std::nullopt, {launch_config::PaneTemplate{std::string(40, 'd'), {}}}, std::nullopt};
  // The titles and paths of 200 tabs with a 40-character directory come to at least 8,000
  // characters, far above the limit set below.
  const launch_config::LaunchConfig large{"Work",
                                          {launch_config::WindowTemplate{std::vector(200, tab)}}};

  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // By default this signal ends the process. Ignored, it lets the write fail with EFBIG, which the
  // code can report.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  // Only the soft limit is lowered, so it can be raised again afterwards without special rights.
  // The old file's size plus 100 lets a write begin but not finish.
  small.rlim_cur = before.size() + 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto saved = save_new_launch_config(paths, "daily", large);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // Restored before the first assertion on the result, since a failed ASSERT leaves the test at
  // once and later writes would still be under the small limit.
  std::signal(SIGXFSZ, old_handler);

  ASSERT_FALSE(saved);
  EXPECT_THAT(saved.error().to_string(), ::testing::HasSubstr(std::strerror(EFBIG)));
  EXPECT_EQ(dir.read(file.lexically_relative(dir.path())), before);
  // One entry means that no temporary or partial file was left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(paths.launch_configs),
                          std::filesystem::directory_iterator{}),
            1);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// 20 KB of aliases that would stand for 20 MB of tab titles.
TEST_F(SaveLaunchConfigTest, AnAliasBombIsRefusedByItsPathAndTheOthersLoad) {
  ASSERT_TRUE(save_new_launch_config(paths, "daily", config));
  const auto bomb =
      dir.write(".vorn/launch_configurations/bomb.yaml",
                "name: &a " + std::string(20'000, 'x') + "\nwindows: [{tabs: [" +
                    base::yaml::repeated("{title: *a, layout: {cwd: /}}", 1'000) + "]}]\n");
  // Must exist before the load, whose warning it is there to catch.
  base::LogCapture log("vorn::user_config");
  const auto loaded = load_launch_configs(paths.launch_configs);
  // The refused file is skipped and doesn't stop the load, so the good one beside it is still
  // returned.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded.front().name, "Work");
  EXPECT_THAT(log.text(),
              ::testing::HasSubstr("warning: Failed to parse config file at \"" + bomb.string() +
                                   "\" with error: aliases expand the document past"));
  // The damaged file is also recorded for the whole process, apart from the log. With `value_or`,
  // a missing record fails the match instead of reading an empty optional.
  EXPECT_THAT(settings::DamagedFiles::of_process().take_untold().value_or(""),
              ::testing::HasSubstr(bomb.string()));
}

}  // namespace
}  // namespace vorn::user_config
