/*
 * Checks which rows a tab's menu holds, their order and the actions behind them. `menu_of` builds
 * a menu and `rows` flattens it to text, so most tests compare plain string lists. Flags that a
 * test does not set are expected to be off, and the ones it does set last until its `ScopedFlag`
 * leaves scope. The last test looks at the items directly, because the text form leaves out the
 * colours.
 */
#include "app/workspace/tab_menu_items.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/workspace/tab_bar_test_support.h"

namespace vorn::workspace {
namespace {

using features::FeatureFlag;
using features::testing::ScopedFlag;
using theme::AnsiColorIdentifier;

// Each row as text: its label and action, "---" for a separator, the icons of a swatch row.
std::vector<std::string> rows(const std::vector<menu::MenuItem<WorkspaceAction>>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) {
    if (const auto* fields = item.as_item()) {
      // Both the label and the action are dereferenced, so this helper suits menus whose item rows
      // all have the two.
      out.push_back(*fields->label_text() + " -> " + debug_text(*fields->on_select_action));
    } else if (const auto* row = item.as_items_row()) {
      std::string icons;
      for (const auto& cell : row->items) {
        // Each path is followed by a space, the last one too, which is why the expected swatch
        // strings end in one. `std::get` throws if a cell is not an icon.
        icons += std::get<menu::IconLabel>(cell.label).path + std::string(" ");
      }
      out.push_back(icons);
    } else {
      out.push_back("---");
    }
  }
  return out;
}

// The theme only affects the swatches' colours, which the text form does not show, so any built-in
// one would do.
std::vector<std::string> menu_of(TabMenuTab tab) {
  return rows(tab_menu_items(tab, theme::built_in_theme(theme::ThemeKind::Dark)));
}

struct MenuCase {
  const char* name;
  TabMenuTab tab;
  std::vector<std::string> expected;
  // Makes a failing case print its name instead of the raw bytes of the struct.
  friend void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }
};

class TabMenuFlagsOffTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(TabMenuFlagsOffTest, ListsTheMovesAndClosesThatApply) {
  EXPECT_EQ(menu_of(GetParam().tab), GetParam().expected);
}

// The four cases cover each combination of having a neighbour on the left and on the right: both,
// right only, left only and none. The single tab also shows that no separator leads the menu. The
// lambda turns the names into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Positions, TabMenuFlagsOffTest,
    ::testing::Values(
        MenuCase{"MiddleOfThree",
                 {.tab_index = 1, .tab_count = 3},
                 {"Move tab right -> MoveTabRight(1)", "Move tab left -> MoveTabLeft(1)", "---",
                  "Close tab -> CloseTab(1)", "Close other tabs -> CloseOtherTabs(1)",
                  "Close tabs to the right -> CloseTabsRight(1)"}},
        MenuCase{"FirstOfThree",
                 {.tab_index = 0, .tab_count = 3},
                 {"Move tab right -> MoveTabRight(0)", "---", "Close tab -> CloseTab(0)",
                  "Close other tabs -> CloseOtherTabs(0)",
                  "Close tabs to the right -> CloseTabsRight(0)"}},
        MenuCase{"LastOfThree",
                 {.tab_index = 2, .tab_count = 3},
                 {"Move tab left -> MoveTabLeft(2)", "---", "Close tab -> CloseTab(2)",
                  "Close other tabs -> CloseOtherTabs(2)"}},
        MenuCase{"Single", {.tab_index = 0, .tab_count = 1}, {"Close tab -> CloseTab(0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TabMenuTest, RenameRowsComeFirstWithTheFlagAndResetOnlyForACustomTitle) {
  ScopedFlag rename(FeatureFlag::TabRename, true);
  // The rename row now stands above the close row, so even a lone tab gets a separator.
  EXPECT_EQ(
      menu_of({.tab_index = 0, .tab_count = 1}),
      (std::vector<std::string>{"Rename tab -> RenameTab(0)", "---", "Close tab -> CloseTab(0)"}));
  EXPECT_EQ(
      menu_of({.tab_index = 0, .tab_count = 1, .has_custom_title = true}),
      (std::vector<std::string>{"Rename tab -> RenameTab(0)", "Reset tab name -> ResetTabName(0)",
                                "---", "Close tab -> CloseTab(0)"}));
}

TEST(TabMenuTest, ResetTabNameNeedsTheRenameFlag) {
  // A custom title alone adds nothing: the reset row sits behind the same flag as the rename row.
  EXPECT_EQ(menu_of({.tab_index = 0, .tab_count = 1, .has_custom_title = true}),
            (std::vector<std::string>{"Close tab -> CloseTab(0)"}));
}

TEST(TabMenuTest, SwatchesMarkTheTabsOwnColourOnly) {
  ScopedFlag colors(FeatureFlag::TabColors, true);
  const std::string plain = "svg/ellipse.svg ";
  const std::string marked = "svg/no_color_ellipse.svg ";
  // The swatches are the last row of the menu while the flag is on, so the rows above do not
  // matter here.
  auto swatch_row = [](TabMenuTab tab) { return menu_of(tab).back(); };
  // Cyan is the last colour offered and Red the first, so the mark has to move from the sixth cell
  // to the first.
  EXPECT_EQ(swatch_row({.tab_index = 0, .tab_count = 1, .color = AnsiColorIdentifier::Cyan}),
            plain + plain + plain + plain + plain + marked);
  EXPECT_EQ(swatch_row({.tab_index = 0, .tab_count = 1, .color = AnsiColorIdentifier::Red}),
            marked + plain + plain + plain + plain + plain);
  // Black and White are not offered, so nothing is marked.
  for (auto color : {AnsiColorIdentifier::Black, AnsiColorIdentifier::White}) {
    EXPECT_EQ(swatch_row({.tab_index = 0, .tab_count = 1, .color = color}),
              plain + plain + plain + plain + plain + plain);
  }
  // Without a colour nothing is marked either. The full list also checks the separator between the
  // close row and the swatches.
  EXPECT_EQ(menu_of({.tab_index = 0, .tab_count = 1}),
            (std::vector<std::string>{"Close tab -> CloseTab(0)", "---",
                                      plain + plain + plain + plain + plain + plain}));
}

TEST(TabMenuTest, SwatchesToggleTheirColourInTheThemesNormalTerminalColour) {
  ScopedFlag colors(FeatureFlag::TabColors, true);
  const theme::VornTheme theme = theme::built_in_theme(theme::ThemeKind::Light);
  // Index 2 rather than 0, so that an action left with a default index would be noticed.
  const auto items = tab_menu_items({.tab_index = 2, .tab_count = 3}, theme);
  // A reference into `items`, which therefore has to stay a named local for as long as the cells
  // are read.
  const auto& swatches = items.back().as_items_row()->items;
  // Stops the test before the loop could index past a shorter row.
  ASSERT_EQ(swatches.size(), 6u);
  // Spelled out again instead of shared with the menu code, so a reordering there fails here.
  const std::vector<AnsiColorIdentifier> order = {
      AnsiColorIdentifier::Red,  AnsiColorIdentifier::Green,   AnsiColorIdentifier::Yellow,
      AnsiColorIdentifier::Blue, AnsiColorIdentifier::Magenta, AnsiColorIdentifier::Cyan};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(*swatches[i].on_select_action, WorkspaceAction(wa::ToggleTabColor{order[i], 2}));
    // The enumerator's value serves as the index into the theme's normal colours, so this relies
    // on `in_order` following the order of the enum.
    const theme::Rgb rgb =
        theme.terminal_colors.normal.in_order()[static_cast<std::size_t>(order[i])];
    // An alpha of 255 means the swatch is fully opaque.
    EXPECT_EQ(std::get<menu::IconLabel>(swatches[i].label).color,
              theme::Fill::solid({rgb.r, rgb.g, rgb.b, 255}));
  }
}

}  // namespace
}  // namespace vorn::workspace
