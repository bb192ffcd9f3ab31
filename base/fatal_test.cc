/*
 * Checks, in a death test's child process, that fatal ends the program.
 */
#include "base/fatal.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(FatalDeathTest, AbortsWithTheMessage) {
  EXPECT_DEATH(fatal("Circular view update"), "Circular view update");
}

}  // namespace
}  // namespace base
