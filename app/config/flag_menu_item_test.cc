/*
 * Drives one flag's menu item by calling the menu functions directly, comparing the flag table and
 * the check mark after each step.
 */
#include "app/config/flag_menu_item.h"

#include <gtest/gtest.h>

#include "app/config/flag_states.h"
#include "app/config/scoped_flag.h"
#include "ui/menus/popup_menu.h"

namespace vorn::features {
namespace {

TEST(FlagMenuItem, TogglesTheFlagAndTheCheckMarkFollowsWhenTheMenuOpens) {
  // A flag that no start-up rule switches on and no other test touches.
  const FeatureFlag flag = FeatureFlag::ShellUnsupportedBanner;
  // The expected sequence starts from a flag without an entry, which the first toggle switches on.
  ASSERT_FALSE(FLAG_STATES().get(flag).has_value());
  const testing::ScopedFlag kept(flag);

  vuvodo::platform::PopupMenu menu;
  menu.items.push_back(vuvodo::platform::make_menu_item(flag_menu_item(flag)));
  auto& item = menu.items.front();
  EXPECT_EQ(item.title, "ShellUnsupportedBanner");
  EXPECT_EQ(item.key_equivalent, std::nullopt);
  EXPECT_TRUE(item.enabled);
  EXPECT_FALSE(item.checked);

  for (bool expected : {true, false, true}) {
    vuvodo::platform::trigger_menu_item(item.data);
    EXPECT_EQ(is_enabled(flag), expected);
    // Until the menu is updated, the mark still shows the state before this toggle, the opposite
    // of `expected`.
    EXPECT_EQ(item.checked, !expected) << "the mark changes only when the menu opens";
    vuvodo::platform::menu_needs_update(menu);
    EXPECT_EQ(item.checked, expected);
  }
}

}  // namespace
}  // namespace vorn::features
