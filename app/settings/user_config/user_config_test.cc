#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/settings/launch_config/launch_config_file.h"
#include "app/settings/user_config/config_watcher_event.h"
#include "app/settings/user_config/vorn_config.h"
#include "base/test_temp_dir.h"

namespace vorn::user_config {
namespace {

TEST(UserConfigTest, WatcherDelay) {
  using std::chrono::milliseconds;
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

TEST(UserConfigTest, ConfigDirectoryFromTheEnvironment) {
  setenv("VORN_CONFIG_DIR", "/tmp/x", 1);
  EXPECT_EQ(vorn_config_dir(), std::filesystem::path("/tmp/x/.vorn"));
  unsetenv("VORN_CONFIG_DIR");
  const std::string home = getenv("HOME");
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(vorn_config_dir(), std::filesystem::path("/home/someone/.vorn"));
  setenv("HOME", home.c_str(), 1);
}

class SaveLaunchConfigTest : public ::testing::Test {
 protected:
  base::TempDir dir;
  ConfigPaths paths{dir.path() / ".vorn"};
  launch_config::LaunchConfig config{"Work", {}};
};

TEST_F(SaveLaunchConfigTest, WritesThePrivateFileWithItsHeader) {
  auto saved = save_new_launch_config(paths, "team/daily", config);
  ASSERT_TRUE(saved) << saved.error().to_string();
  EXPECT_EQ(*saved, "team/daily.yaml");
  const auto file = paths.launch_configs / "team" / "daily.yaml";
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(paths.launch_configs.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  const std::string text = dir.read(file.lexically_relative(dir.path()));
  EXPECT_TRUE(text.starts_with(launch_config::kLaunchConfigHeader));
  const auto loaded = load_launch_configs(paths.launch_configs);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded.front().name, "Work");
}

TEST_F(SaveLaunchConfigTest, RefusesNamesThatLeaveTheFolder) {
  std::filesystem::create_directories(paths.launch_configs);
  std::filesystem::create_directories(dir.path() / "outside");
  std::filesystem::create_directory_symlink(dir.path() / "outside", paths.launch_configs / "link");
  for (const char* name :
       {"", " .yaml", "/etc/evil", "../evil", "a/../../evil.yaml", "link/evil", "link/sub/evil"}) {
    EXPECT_FALSE(save_new_launch_config(paths, name, config)) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "outside"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "evil.yaml"));
  EXPECT_EQ(save_new_launch_config(paths, "", config).error().message(), "File name is empty");
}

}  // namespace
}  // namespace vorn::user_config
