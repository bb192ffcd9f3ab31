#include "app/editor/time.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorn::editor {
namespace {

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
  global.observe({3, 4});
  EXPECT_EQ(global.get(3), 9u);
  global.observe({5, 2});
  EXPECT_EQ(copy.get(5), 0u);
  EXPECT_EQ(global.get(5), 2u);

  Global joined = version({{3, 1}, {4, 8}});
  joined.join(global);
  EXPECT_EQ(joined, version({{3, 9}, {4, 8}, {5, 2}}));
}

TEST(GlobalTest, VersionsOfManyReplicasCopyApart) {
  Global many = version({{1, 4}, {2, 5}, {3, 6}});
  Global copied = many;
  Global assigned = version({{9, 1}});
  assigned = many;
  Global small = version({{1, 1}});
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

TEST(ClockTest, TickReturnsThenAdvances) {
  Local local{2, 1};
  EXPECT_EQ(local.tick(), (Local{2, 1}));
  EXPECT_EQ(local.tick(), (Local{2, 2}));
  EXPECT_EQ(local.value, 3u);
}

}  // namespace
}  // namespace vorn::editor
