#include "base/detached_process.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(SpawnDetached, FailuresAreReported) {
  auto missing = spawn_detached({"/nonexistent/program", "x"});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(),
            "cannot run /nonexistent/program: No such file or directory");
  // No search of the caller's PATH: a bare name could pick up any program there.
  EXPECT_FALSE(spawn_detached({"true"}));
  EXPECT_FALSE(spawn_detached({}));
  EXPECT_TRUE(spawn_detached({"/bin/true"}));
}

}  // namespace
}  // namespace base
