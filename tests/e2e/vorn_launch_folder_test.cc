// The real program launched from a folder of its own: its shells start in the user's home with a
// UTF-8 locale, whatever the launch's folder and locale, while the folders named on its command
// line, relative ones too, are still opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

class VornLaunchFolderTest : public VornProcessTest {
 protected:
  VornLaunchFolderTest() {
    fs::create_directories(root.path() / "launch" / "project");
    launch_directory = root.path() / "launch";
    // As a desktop session may start it: no locale at all. An empty variable counts as unset.
    extra_environment = {{"LANG", ""}, {"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LC_MESSAGES", ""}};
  }
};

TEST_F(VornLaunchFolderTest, ShellsStartInTheHomeFolderWithAUtf8Locale) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  const std::string home = (root.path() / "home").string();
  const std::string command = "echo \"in:$(pwd):$(locale charmap)\"";
  const bool ran = run_command(xid, command, "in:" + home + ":UTF-8");
  std::string shown;
  for (const std::string& output : outputs_of(command)) shown += output + "\n";
  EXPECT_TRUE(ran) << "the shell printed: " << shown;
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

TEST_F(VornLaunchFolderTest, RelativeFoldersOnTheCommandLineAreReadAgainstTheLaunchFolder) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  const fs::path project = root.path() / "launch" / "project";
  vorn = start({"project"});
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  EXPECT_TRUE(eventually([&] { return panes_in(project) == 1; }, kProgramStartWait))
      << "no pane opened in " << project;

  // A second launch with "." from another folder hands that folder to the running instance.
  const fs::path elsewhere = root.path() / "elsewhere";
  fs::create_directories(elsewhere);
  base::ProcessOptions second_launch = options();
  second_launch.working_directory = elsewhere.string();
  auto second = base::run_process({VORN_EXECUTABLE, "."}, second_launch);
  ASSERT_TRUE(second.has_value()) << second.error().to_string();
  EXPECT_TRUE(ended_cleanly(*second));
  EXPECT_TRUE(eventually([&] { return panes_in(elsewhere) == 1; }))
      << "no pane opened in " << elsewhere;

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

}  // namespace
}  // namespace vorn::e2e
