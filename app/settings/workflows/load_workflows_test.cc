#include "app/settings/workflows/load_workflows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::workflows {
namespace {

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
  dir.write(".yml", "name: hidden\ncommand: true\n");
  dir.write("no_command.yaml", "name: broken\n");
  dir.write("twice.yaml", "name: a\nname: b\ncommand: c\n");
  dir.write("flow.YML", "name: upper\ncommand: x\n");
  dir.write("flow.json", R"({"name":"json","command":"x"})");
  std::filesystem::create_symlink(dir.path() / "good.yaml", dir.path() / "link.yaml");
  std::filesystem::create_directory_symlink(dir.path() / "a", dir.path() / "linked_dir");

  base::LogCapture log("vorn::workflows");
  EXPECT_EQ(names_of(load_workflows(dir.path())),
            (std::vector<std::string>{"deep", "good", "hidden"}));
  std::vector<std::string> lines = log.lines();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "warning: Failed to parse config file at \"no_command.yaml\" with error: "
                       "Workflow: missing field `command` at line 1 column 1",
                       "warning: Failed to parse config file at \"twice.yaml\" with error: "
                       "Workflow: duplicate field `name` at line 2 column 1"}));
  EXPECT_TRUE(load_workflows(dir.path() / "missing").empty());
}

}  // namespace
}  // namespace vorn::workflows
