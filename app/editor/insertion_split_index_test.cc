#include "app/editor/insertion_split_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::editor {
namespace {

using base::sum_tree::Bias;

constexpr ReplicaId kReplica = 3;

FragmentId fragment(std::uint16_t digit) { return FragmentId(std::vector<std::uint16_t>{digit}); }

// The fragment an offset resolves to, or the error's message.
std::string resolve(const InsertionSplitIndex& index, Local id, std::size_t offset, Bias bias) {
  base::Result<FragmentId> found = index.fragment_id_at(id, offset, bias);
  if (!found) return found.error().message();
  return std::to_string(found->digits().front());
}

// An insertion kept as its one split must resolve every offset as a tree of that split does.
TEST(InsertionSplitIndexTest, OneSplitResolvesLikeATreeOfIt) {
  InsertionSplitIndex index(kReplica);
  const Local inline_id{kReplica, 1};
  const Local tree_id{kReplica, 2};
  index.insert(inline_id, InsertionSplit{4, fragment(7)});
  index.insert(tree_id, InsertionSplit{4, fragment(7)});
  ASSERT_EQ(index.splits(tree_id).summary().extent, 4u);  // now held as a tree
  for (std::size_t offset = 0; offset <= 5; ++offset) {
    for (Bias bias : {Bias::Left, Bias::Right}) {
      EXPECT_EQ(resolve(index, inline_id, offset, bias), resolve(index, tree_id, offset, bias))
          << "offset " << offset << (bias == Bias::Left ? " left" : " right");
    }
  }
  EXPECT_EQ(resolve(index, inline_id, 4, Bias::Left), "7");
  EXPECT_EQ(resolve(index, inline_id, 4, Bias::Right), "split offset is out of range");
}

// One split's extent is held in 32 bits: a longer one, given or put in place of a short one,
// must resolve to its end, not to where a cut-off extent would end.
TEST(InsertionSplitIndexTest, ExtentsBeyond32BitsResolveToTheirEnd) {
  constexpr std::size_t kLong = (std::size_t{1} << 32) + 5;
  InsertionSplitIndex index(kReplica);
  const Local given{kReplica, 1};
  index.insert(given, InsertionSplit{kLong, fragment(7)});
  const Local replaced{kReplica, 2};
  index.insert(replaced, InsertionSplit{3, fragment(4)});
  InsertionSplit longer[] = {{kLong, fragment(7)}};
  index.replace(replaced, 0, 1, longer);
  for (const Local& id : {given, replaced}) {
    EXPECT_EQ(resolve(index, id, 6, Bias::Right), "7");
    EXPECT_EQ(resolve(index, id, kLong - 1, Bias::Right), "7");
    EXPECT_EQ(resolve(index, id, kLong, Bias::Left), "7");
    EXPECT_EQ(resolve(index, id, kLong, Bias::Right), "split offset is out of range");
  }
  // A short split given again in place of the long one ends where it ends.
  index.insert(given, InsertionSplit{3, fragment(4)});
  EXPECT_EQ(resolve(index, given, 3, Bias::Left), "4");
  EXPECT_EQ(resolve(index, given, 3, Bias::Right), "split offset is out of range");
}

TEST(InsertionSplitIndexTest, CuttingTheOneSplitKeepsEveryPiece) {
  InsertionSplitIndex index(kReplica);
  const Local id{kReplica, 1};
  index.insert(id, InsertionSplit{5, fragment(10)});
  InsertionSplit pieces[] = {{2, fragment(8)}, {3, fragment(10)}};
  index.replace(id, 0, 1, pieces);
  EXPECT_EQ(resolve(index, id, 1, Bias::Right), "8");
  EXPECT_EQ(resolve(index, id, 2, Bias::Left), "8");
  EXPECT_EQ(resolve(index, id, 2, Bias::Right), "10");
  EXPECT_EQ(resolve(index, id, 5, Bias::Left), "10");
  EXPECT_EQ(resolve(index, id, 5, Bias::Right), "split offset is out of range");

  // Renaming the one split of an insertion changes only its fragment.
  const Local other{kReplica, 4};
  index.insert(other, InsertionSplit{1, fragment(20)});
  InsertionSplit renamed[] = {{1, fragment(21)}};
  index.replace(other, 0, 1, renamed);
  EXPECT_EQ(resolve(index, other, 0, Bias::Right), "21");
}

TEST(InsertionSplitIndexTest, HoldsOnlyThisReplicasInsertions) {
  InsertionSplitIndex index(kReplica);
  index.insert({kReplica, 2}, InsertionSplit{1, fragment(2)});
  EXPECT_TRUE(index.contains({kReplica, 2}));
  const Local absent[] = {Local(), {kReplica, 1}, {kReplica, 0}, {0, 2}, {kReplica, 99}};
  for (const Local& id : absent) {
    EXPECT_FALSE(index.contains(id)) << id.replica_id << "/" << id.value;
    EXPECT_EQ(resolve(index, id, 0, Bias::Right), "split does not exist for insertion id");
  }
  index.erase({kReplica, 2});
  EXPECT_FALSE(index.contains({kReplica, 2}));
}

}  // namespace
}  // namespace vorn::editor
