/*
 * Runs real programs through spawn_detached to check which commands it refuses and how it builds
 * the child's environment.
 */
#include "base/detached_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace base {
namespace {

TEST(SpawnDetached, FailuresAreReported) {
  auto missing = spawn_detached({"/nonexistent/program", "x"});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(),
            "cannot run /nonexistent/program: No such file or directory");
  // No search of the caller's PATH: a bare name could pick up any program there.
  EXPECT_FALSE(spawn_detached({"true"}));
  // With no argv[0] there is nothing to run, which has to come back as an error too.
  EXPECT_FALSE(spawn_detached({}));
  EXPECT_TRUE(spawn_detached({"/bin/true"}));
}

TEST(SpawnDetached, GivenVariablesReplaceInheritedOnes) {
  TempDir dir;
  const auto out = dir.path() / "env";
  ::setenv("VORN_SPAWN_TEST_KEPT", "kept", 1);
  ::setenv("VORN_SPAWN_TEST_SET", "old", 1);
  // The word "sh" becomes $0, so the output path is $1. The shell writes to a temporary name and
  // then renames it, so once the path exists its content is complete.
  ASSERT_TRUE(spawn_detached({"/bin/sh", "-c",
                              "echo \"$VORN_SPAWN_TEST_KEPT $VORN_SPAWN_TEST_SET\" > \"$1.tmp\" && "
                              "mv \"$1.tmp\" \"$1\"",
                              "sh", out.string()},
                             {{"VORN_SPAWN_TEST_SET", "new"}}));
  // The detached process cannot be waited for, so the file's appearance is the only sign that it
  // ran.
  ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(out); }));
  std::ifstream in(out);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept new\n");
  ::unsetenv("VORN_SPAWN_TEST_KEPT");
  ::unsetenv("VORN_SPAWN_TEST_SET");
}

}  // namespace
}  // namespace base
