/*
 * Checks the keymap context built from real block lists and selections: the selection's
 * cardinality, whether the list is empty, and the bare default.
 */
#include "app/terminal/view/terminal_keymap_context.h"

#include <gtest/gtest.h>

#include "app/terminal/model/blocks/block_list_test_support.h"

namespace vorn::terminal {
namespace {

using Ranges = std::vector<SelectedBlockRange>;

TEST(TerminalKeymapContextTest, CardinalityOfTheSelection) {
  testing::BlockListFixture fixture;
  // One needs a single range over a single block. A range given backwards, 4 to 3, still spans two
  // blocks, and two single-block ranges are Many as well.
  const struct {
    Ranges ranges;
    const char* cardinality;
  } cases[] = {
      {{}, "None"},       {{{3, 3}}, "One"},          {{{3, 4}}, "Many"},
      {{{4, 3}}, "Many"}, {{{1, 1}, {3, 3}}, "Many"},
  };
  for (const auto& c : cases) {
    const vuvodo::Context context =
        terminal_keymap_context(SelectedBlocks(c.ranges), fixture.list, false);
    EXPECT_EQ(context.map.at("TerminalView_BlockSelectionCardinality"), c.cardinality);
    // The cardinality is the sole key in the map.
    EXPECT_EQ(context.map.size(), 1u);
    EXPECT_TRUE(context.set.contains("Terminal"));
  }
}

TEST(TerminalKeymapContextTest, EmptinessOfTheBlockList) {
  testing::BlockListFixture fixture;
  // Guards the empty case, which would prove nothing if the fixture started with height.
  ASSERT_EQ(fixture.total_height(), 0);
  vuvodo::Context context = terminal_keymap_context(SelectedBlocks(), fixture.list, false);
  EXPECT_EQ(context.set, (decltype(context.set){"Terminal", "TerminalView_EmptyBlockList"}));

  fixture.bootstrap();
  fixture.run("echo hi", "hi\r\n");
  ASSERT_GT(fixture.total_height(), 0);
  context = terminal_keymap_context(SelectedBlocks(), fixture.list, false);
  // Comparing the whole set also shows that passing false leaves out the keys-to-program name.
  EXPECT_EQ(context.set, (decltype(context.set){"Terminal", "TerminalView_NonEmptyBlockList"}));
}

TEST(TerminalKeymapContextTest, DefaultHoldsOnlyTheUiName) {
  const vuvodo::Context context = default_terminal_keymap_context();
  EXPECT_EQ(context.set, (decltype(context.set){"Terminal"}));
  EXPECT_TRUE(context.map.empty());
}

}  // namespace
}  // namespace vorn::terminal
