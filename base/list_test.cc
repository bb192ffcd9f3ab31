/*
 * Checks range merging and last-occurrence deduplication on small inputs.
 */
#include "base/list.h"

#include <gtest/gtest.h>

#include "base/span.h"

namespace base {
namespace {

TEST(MergeRanges, Cases) {
  struct Case {
    std::vector<Span> input;
    std::vector<Span> merged;
  };
  const Case cases[] = {
      {{}, {}},
      {{{2, 4}}, {{2, 4}}},
      {{{0, 3}, {1, 2}, {2, 7}, {9, 10}}, {{0, 7}, {9, 10}}},
      {{{0, 5}, {5, 8}}, {{0, 8}}},
      {{{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(merge_ranges(c.input), c.merged);
  }
}

TEST(DedupeFromLast, KeepsTheLastOccurrence) {
  using List = std::vector<std::string>;
  EXPECT_EQ(dedupe_from_last({}), List{});
  EXPECT_EQ(dedupe_from_last({"x", "x", "x"}), List{"x"});
  EXPECT_EQ(dedupe_from_last({"a", "b", "a"}), (List{"b", "a"}));
  EXPECT_EQ(dedupe_from_last({"a", "b", "c", "b"}), (List{"a", "c", "b"}));
}

}  // namespace
}  // namespace base
