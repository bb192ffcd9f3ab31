/*
 * Runs the workflow loader on temporary folders and checks which files load, the exact warnings
 * for those that do not, and what the user is told. The log capture is set up before each load it
 * checks, and the record of damaged files is shared by the process, so the order of the calls
 * matters in the second test.
 */
#include "app/settings/workflows/load_workflows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings/damaged_files/damaged_files.h"
#include "base/test_hostile_yaml.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::workflows {
namespace {

using ::testing::HasSubstr;

// Sorted, because the loader keeps the file system's order, which differs between machines.
std::vector<std::string> names_of(const std::vector<Workflow>& workflows) {
  std::vector<std::string> names;
  for (const auto& w : workflows) names.push_back(w.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(LoadWorkflowsTest, ReadsWorkflowFilesAtAnyDepthAndSkipsTheRest) {
  base::TempDir dir;
  dir.write("good.yaml", "name: good\ncommand: ls\n");
  dir.write("a/b/c/flow.yml", "name: deep\ncommand: pwd\n");
  // The whole file name is the extension here. std::filesystem sees no extension in such a name,
  // yet the file has to load.
  dir.write(".yml", "name: hidden\ncommand: true\n");
  dir.write("no_command.yaml", "name: broken\n");
  dir.write("twice.yaml", "name: a\nname: b\ncommand: c\n");
  // The match on the extension is case-sensitive: this file and the JSON one are passed over
  // without a warning, as the full list of log lines below shows.
  dir.write("flow.YML", "name: upper\ncommand: x\n");
  dir.write("flow.json", R"({"name":"json","command":"x"})");
  // If links were followed, "good" and "deep" would each appear twice in the result.
  std::filesystem::create_symlink(dir.path() / "good.yaml", dir.path() / "link.yaml");
  std::filesystem::create_directory_symlink(dir.path() / "a", dir.path() / "linked_dir");

  base::LogCapture log("vorn::workflows");
  EXPECT_EQ(names_of(load_workflows(dir.path())),
            (std::vector<std::string>{"deep", "good", "hidden"}));
  std::vector<std::string> lines = log.lines();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "warning: Failed to parse config file at \"" + (dir.path() / "no_command.yaml").string() +
              "\" with error: Workflow: missing field `command` at line 1 column 1",
          "warning: Failed to parse config file at \"" + (dir.path() / "twice.yaml").string() +
              "\" with error: Workflow: duplicate field `name` at line 2 column 1"}));
  EXPECT_TRUE(load_workflows(dir.path() / "missing").empty());
}

// 20 KB that a reader would copy into 20 MB: refused, by the file's full path, with what is
// wrong told without a raw byte of it; the user is told once in a run.
TEST(LoadWorkflowsTest, AnAliasBombIsRefusedByItsPathAndItsNeighboursLoad) {
  base::TempDir dir;
  const auto bomb = dir.write(
      "bomb.yaml", base::yaml::alias_bomb("name", "tags", 20'000, 1'000) + "command: ls\n");
  const auto escape =
      dir.write("escape.yaml", "name: a\ncommand: b\n\"\\e]0;x\\a\": 1\n\"\\e]0;x\\a\": 2\n");
  dir.write("good.yaml", "name: good\ncommand: ls\n");

  base::LogCapture log("vorn::workflows");
  EXPECT_EQ(names_of(load_workflows(dir.path())), (std::vector<std::string>{"good"}));
  EXPECT_THAT(log.text(), HasSubstr("warning: Failed to parse config file at \"" + bomb.string() +
                                    "\" with error: aliases expand the document past 240290 "
                                    "bytes at line 2 column 52\n"));
  EXPECT_THAT(log.text(), HasSubstr("warning: Failed to parse config file at \"" + escape.string() +
                                    "\" with error: Workflow: duplicate field `\u241b]0;x\u2407` "
                                    "at line 4 column 1\n"));
  // Taking the message also marks it as told. One text covers both files, hence the substring
  // checks.
  const std::optional<std::string> told = settings::DamagedFiles::of_process().take_untold();
  EXPECT_THAT(told.value_or(""), HasSubstr(bomb.string()));
  EXPECT_THAT(told.value_or(""), HasSubstr(escape.string()));

  // The same files fail again, but they have been told already, so nothing new is waiting.
  load_workflows(dir.path());
  EXPECT_EQ(settings::DamagedFiles::of_process().take_untold(), std::nullopt);
}

}  // namespace
}  // namespace vorn::workflows
