/*
 * Checks the filter and its ordering on small histories, comparing command texts rather than the
 * pointers that the matches hold.
 */
#include "app/terminal/history_search/history_search_matches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::terminal::history_search {
namespace {

std::vector<CommandHistoryItem> items_of(std::vector<std::string> commands) {
  std::vector<CommandHistoryItem> items;
  for (auto& c : commands) items.push_back({std::move(c)});
  return items;
}

// Reads through the item pointers, so the items passed to compute_matches must still be alive
// here.
std::vector<std::string> commands_of(const std::vector<HistoryMatch>& matches) {
  std::vector<std::string> out;
  for (const HistoryMatch& m : matches) out.push_back(m.item->command);
  return out;
}

TEST(HistorySearchMatchesTest, EmptyQueryListsEverythingInLoadOrder) {
  const auto items = items_of({"ls", "git status", "ls"});
  const auto matches = compute_matches(items, "");
  EXPECT_EQ(commands_of(matches), (std::vector<std::string>{"ls", "git status", "ls"}));
  for (const HistoryMatch& m : matches) EXPECT_TRUE(m.matched_indices.empty());
}

// In "git status" the g is byte 0, and the first s and t after it are bytes 4 and 5. "sit tag" has
// all three letters, but its g comes last, so it drops out.
TEST(HistorySearchMatchesTest, OnlyCommandsWithTheLettersInOrderStayWithTheirPositions) {
  const auto items = items_of({"git status", "sit tag", "make"});
  const auto matches = compute_matches(items, "gst");
  ASSERT_EQ(commands_of(matches), (std::vector<std::string>{"git status"}));
  EXPECT_EQ(matches[0].matched_indices, (std::vector<size_t>{0, 4, 5}));
}

// The two padded commands tie and stay in load order, while the exact "cargo" moves from second
// place to last.
TEST(HistorySearchMatchesTest, BestMatchLastAndEqualScoresKeepLoadOrder) {
  const auto items = items_of({"xcargox", "cargo", "ycargoy", "make"});
  const auto matches = compute_matches(items, "cargo");
  ASSERT_EQ(commands_of(matches), (std::vector<std::string>{"xcargox", "ycargoy", "cargo"}));
  EXPECT_EQ(matches[0].score, matches[1].score);
  EXPECT_LT(matches[1].score, matches[2].score);
}

}  // namespace
}  // namespace vorn::terminal::history_search
