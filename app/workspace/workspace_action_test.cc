/*
 * Checks the debug text of actions from several payload groups, and the edges of the index ranges
 * that decide on saving.
 */
#include "app/workspace/workspace_action.h"

#include <gtest/gtest.h>

namespace vorn::workspace {
namespace {

// The rows with a position and with a color guard the branch order in payload_text: if the general
// tab_index branch came first, they would print as "(1)" and "(2)". CreateNotebook is the last
// alternative, so its row also shows that the name table has not shifted.
TEST(WorkspaceActionTest, DebugFormNamesTheVariantAndItsPayload) {
  const struct {
    WorkspaceAction action;
    std::string_view text;
  } cases[] = {
      {wa::ActivatePrevTab{}, "ActivatePrevTab"},
      {wa::CloseTab{3}, "CloseTab(3)"},
      {wa::ToggleTabRightClickMenu{1, {12.5f, 4}},
       "ToggleTabRightClickMenu { tab_index: 1, position: (12.5, 4) }"},
      {wa::ToggleTabColor{theme::AnsiColorIdentifier::Cyan, 2},
       "ToggleTabColor { color: Cyan, tab_index: 2 }"},
      {wa::ShowSettingsPage{"Teams"}, "ShowSettingsPage(\"Teams\")"},
      {wa::TogglePalette{PaletteMode::Navigation}, "TogglePalette(Navigation)"},
      {wa::SetA11yVerbosityLevel{vuvodo::AccessibilityVerbosity::CONCISE},
       "SetA11yVerbosityLevel(CONCISE)"},
      {wa::DispatchToSettings{settings_modal::settings_action::SelectAndRefresh{4}},
       "DispatchToSettings(SelectAndRefresh(4))"},
      {wa::CreateNotebook{}, "CreateNotebook"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(debug_text(c.action), c.text);
  }
}

// The cases sit on the range borders: indexes 0, 10, 20, 33 and 45 save, while 11, 12, 13, 21 and
// 34 do not.
TEST(WorkspaceActionTest, OnlyTheTabActionsSave) {
  EXPECT_TRUE(saves_after_handling(wa::ActivateTab{0}));
  EXPECT_TRUE(saves_after_handling(wa::RenameActiveTab{}));
  EXPECT_TRUE(saves_after_handling(wa::AddTab{}));
  EXPECT_TRUE(saves_after_handling(wa::ActivateTabByNumber{9}));
  EXPECT_TRUE(saves_after_handling(wa::ToggleTabColor{}));
  EXPECT_FALSE(saves_after_handling(wa::ToggleTabRightClickMenu{}));
  EXPECT_FALSE(saves_after_handling(wa::ToggleTabBarOverflowMenu{}));
  EXPECT_FALSE(saves_after_handling(wa::ToggleWelcomeTips{}));
  EXPECT_FALSE(saves_after_handling(wa::AutoupdateFailureLink{}));
  EXPECT_FALSE(saves_after_handling(wa::TogglePalette{}));
}

}  // namespace
}  // namespace vorn::workspace
