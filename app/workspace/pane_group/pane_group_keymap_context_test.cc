/*
 * Checks the context names for zero to three panes, with the maximized name covered by the
 * two-pane case.
 */
#include "app/workspace/pane_group/pane_group_keymap_context.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vorn::pane_group {
namespace {

// An ordered set makes the comparison exact yet independent of insertion order: a surplus name
// fails just as a missing one does.
std::set<std::string> names(std::size_t panes, bool maximized) {
  const vuvodo::Context context = pane_group_keymap_context(panes, maximized);
  return {context.set.begin(), context.set.end()};
}

TEST(PaneGroupKeymapContextTest, NamesTheMaximizedPaneAndHowManyPanesThereAre) {
  using Names = std::set<std::string>;
  EXPECT_EQ(names(2, true),
            (Names{"PaneGroup", "PaneGroup_PaneMaximized", "PaneGroup_MultiplePanes"}));
  EXPECT_EQ(names(3, false), (Names{"PaneGroup", "PaneGroup_MultiplePanes"}));
  EXPECT_EQ(names(1, false), (Names{"PaneGroup", "PaneGroup_SinglePane"}));
  EXPECT_EQ(names(0, false), (Names{"PaneGroup"}));
}

}  // namespace
}  // namespace vorn::pane_group
