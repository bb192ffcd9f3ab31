/*
 * Checks that a joined handle reports how its body ended and that the body sees the thread name it
 * was given.
 */
#include "base/join_handle.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "base/thread_name.h"

namespace base {
namespace {

TEST(JoinHandleTest, JoiningTellsHowTheBodyEnded) {
  struct Case {
    const char* name;
    UniqueFunction<void()> body;
    std::optional<std::string> failure;
  };
  Case cases[] = {
      {"returned", [] {}, std::nullopt},
      {"threw", [] { throw std::runtime_error("queue broke"); }, "queue broke"},
      {"threw a non-exception", [] { throw 3; }, "unknown exception"},
  };
  for (Case& c : cases) {
    JoinHandle handle("Join Test", std::move(c.body));
    auto joined = handle.join();
    if (c.failure) {
      ASSERT_FALSE(joined) << c.name;
      EXPECT_EQ(joined.error().message(), *c.failure) << c.name;
    } else {
      EXPECT_TRUE(joined) << c.name;
    }
  }
}

TEST(JoinHandleTest, TheBodyRunsOnAThreadOfTheGivenName) {
  std::string seen;
  JoinHandle handle("Metrics Collector", [&] { seen = thread_name(); });
  ASSERT_TRUE(handle.join());
  // Reading `seen` needs no lock: the join above orders the thread's write before it.
  EXPECT_EQ(seen, "Metrics Collector");
}

}  // namespace
}  // namespace base
