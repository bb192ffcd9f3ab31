/*
 * Checks the version arithmetic of Global, which keeps the highest value observed for each
 * replica, and the counter step of Local. Versions are built through one helper that replays
 * observations, then compared whole or replica by replica. Comparing with freshly built versions
 * makes leftovers of an earlier state show up as a mismatch.
 */
#include "app/editor/time.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorn::editor {
namespace {

// Order and repeats in the list don't matter, since observe keeps the larger value: {{3, 9}, {3,
// 4}} gives 9 for replica 3.
Global version(const std::vector<Local>& observed) {
  Global global;
  for (Local local : observed) global.observe(local);
  return global;
}

TEST(GlobalTest, ChangedSince) {
  struct Case {
    std::vector<Local> self;
    std::vector<Local> other;
    bool changed;
  };
  // A missing replica reads as 0, so {7, 0} against nothing is no change. What counts is self
  // being ahead: in the last case replica 2 has 1 against 2, so the answer is false.
  const Case cases[] = {
      {{}, {}, false},
      {{{7, 5}}, {}, true},
      {{{7, 0}}, {}, false},
      {{}, {{7, 9}}, false},
      {{{1, 3}, {2, 1}}, {{1, 3}, {2, 2}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(version(c.self).changed_since(version(c.other)), c.changed);
  }
}

TEST(GlobalTest, ObserveKeepsTheMaximumAndCopiesStayApart) {
  Global global;
  global.observe({3, 0});
  EXPECT_EQ(global, version({{3, 0}}));
  global.observe({3, 9});
  const Global copy = global;
  // 4 is below the 9 already held, so it must leave the value alone.
  global.observe({3, 4});
  EXPECT_EQ(global.get(3), 9u);
  global.observe({5, 2});
  EXPECT_EQ(copy.get(5), 0u);
  EXPECT_EQ(global.get(5), 2u);

  // Replica 3 rises from 1 to 9, replica 4 keeps its 8 and replica 5 comes over from the other
  // side.
  Global joined = version({{3, 1}, {4, 8}});
  joined.join(global);
  EXPECT_EQ(joined, version({{3, 9}, {4, 8}, {5, 2}}));
}

TEST(GlobalTest, VersionsOfManyReplicasCopyApart) {
  Global many = version({{1, 4}, {2, 5}, {3, 6}});
  Global copied = many;
  // Starts with a replica the source lacks, so the comparison below also fails if assignment keeps
  // old entries.
  Global assigned = version({{9, 1}});
  assigned = many;
  Global small = version({{1, 1}});
  // One call raises an existing entry and the next adds a new one; neither may reach the copies.
  many.observe({2, 50});
  many.observe({4, 7});
  for (const Global* copy : {&copied, &assigned}) {
    EXPECT_EQ(*copy, version({{1, 4}, {2, 5}, {3, 6}}));
  }
  EXPECT_EQ(many, version({{1, 4}, {2, 50}, {3, 6}, {4, 7}}));
  // A long version assigned over a short one and back again.
  small = many;
  EXPECT_EQ(small.get(4), 7u);
  small = version({{1, 1}});
  EXPECT_EQ(small, version({{1, 1}}));
  EXPECT_EQ(small.get(4), 0u);
}

// Joining a run of versions at once ends where joining them one by one does: all of the
// starting version's one replica, another replica's first, later or last, and starting from
// nothing or from several replicas.
TEST(GlobalTest, JoinEachIsJoinOneByOne) {
  struct Case {
    const char* name;
    std::vector<Local> start;
    std::vector<std::vector<Local>> versions;
  };
  const Case cases[] = {
      {"one replica throughout", {{1, 5}}, {{{1, 3}}, {{1, 9}}, {{1, 2}}}},
      {"another replica first", {{1, 5}}, {{{2, 3}}, {{1, 9}}}},
      {"another replica part-way", {{1, 5}}, {{{1, 7}}, {{2, 3}}, {{1, 9}}, {{1, 8}}}},
      {"several replicas last", {{1, 5}}, {{{1, 6}}, {{1, 2}, {3, 4}}}},
      {"an empty version among them", {{1, 5}}, {{}, {{1, 9}}}},
      {"from nothing", {}, {{{1, 3}}, {{1, 4}}}},
      {"from several replicas", {{1, 5}, {2, 2}}, {{{1, 9}}, {{2, 1}}}},
      {"none to join", {{1, 5}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Global> versions;
    for (const std::vector<Local>& observed : c.versions) versions.push_back(version(observed));
    Global one_by_one = version(c.start);
    for (const Global& other : versions) one_by_one.join(other);
    Global at_once = version(c.start);
    // The projection spells out its return type, as a plain lambda would return a copy of each
    // Global.
    at_once.join_each(versions.begin(), versions.end(),
                      [](const Global& other) -> const Global& { return other; });
    EXPECT_EQ(at_once, one_by_one);
  }
}

// The old state goes out before the step: values 1 and 2 are returned, and 3 is left for the next
// call.
TEST(ClockTest, TickReturnsThenAdvances) {
  Local local{2, 1};
  EXPECT_EQ(local.tick(), (Local{2, 1}));
  EXPECT_EQ(local.tick(), (Local{2, 2}));
  EXPECT_EQ(local.value, 3u);
}

}  // namespace
}  // namespace vorn::editor
