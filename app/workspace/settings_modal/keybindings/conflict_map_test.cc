/*
 * Checks the counting rules of ConflictMap by taking one map through adds, a move and removals;
 * later steps build on the counts that earlier ones left.
 */
#include "app/workspace/settings_modal/keybindings/conflict_map.h"

#include <gtest/gtest.h>

namespace vorn::settings_modal::keybindings {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid keystroke.
vuvodo::Keystroke conflict_key(std::string_view text) { return *vuvodo::Keystroke::parse(text); }

TEST(ConflictMap, CountsNeverGoBelowZeroAndEmptiedEntriesStay) {
  ConflictMap map;
  EXPECT_FALSE(map.has_conflict(conflict_key("ctrl-a"))) << "an empty map has no conflicts";
  map.update(std::nullopt, conflict_key("ctrl-a"));
  map.update(std::nullopt, conflict_key("ctrl-a"));
  EXPECT_TRUE(map.has_conflict(conflict_key("ctrl-a")));
  // Moving one use to ctrl-b ends the conflict on both.
  map.update(conflict_key("ctrl-a"), conflict_key("ctrl-b"));
  EXPECT_FALSE(map.has_conflict(conflict_key("ctrl-a")));
  EXPECT_FALSE(map.has_conflict(conflict_key("ctrl-b")));
  map.update(conflict_key("ctrl-a"), std::nullopt);
  // ctrl-a went from 2 to 1 by the move and to 0 by the removal above; this one finds 0 and must
  // not wrap the unsigned count.
  map.update(conflict_key("ctrl-a"), std::nullopt);
  EXPECT_EQ(map.count(conflict_key("ctrl-a")), 0u) << "a count at 0 stays 0 and keeps its entry";
  map.update(conflict_key("ctrl-z"), std::nullopt);
  EXPECT_EQ(map.count(conflict_key("ctrl-z")), std::nullopt) << "an unknown old key adds nothing";
  // Keys that differ by a modifier are different keys.
  map.update(std::nullopt, conflict_key("ctrl-alt-b"));
  EXPECT_EQ(map.count(conflict_key("ctrl-alt-b")), 1u);
  // ctrl-b still has the one use moved from ctrl-a.
  EXPECT_EQ(map.count(conflict_key("ctrl-b")), 1u);
}

}  // namespace
}  // namespace vorn::settings_modal::keybindings
