/*
 * Registers the pane group's bindings in a fresh headless app and compares what lands in the
 * keymap with expected tables, once with the new menus flag and once without. The binding lists
 * are checked whole: plain bindings first, then named actions, with the entries that don't depend
 * on the flag ahead of the five that do. Contexts are not part of those tables, so a second helper
 * looks them up by trigger text. Each lookup builds its own app, so nothing registered under one
 * flag value is seen under the other.
 */
#include "app/workspace/pane_group/pane_group_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/keyboard/custom_action.h"
#include "app/settings/keyboard/keymap_test_support.h"
#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"
#include "ui/keymap/binding.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::pane_group {
namespace {

using keyboard::CustomAction;

using Entry = keyboard::testing::KeymapEntry;
using keyboard::testing::menu_trigger_text;
using keyboard::testing::trigger_text;

// Every binding in the order of registration: the plain ones, then the named actions.
std::vector<Entry> registered(bool new_mac_menus) {
  // The clock is manual, so no timer moves on its own while the bindings are read.
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  register_bindings(app, new_mac_menus);
  // The keymap is reachable only through the store inside update, so the entries are copied out as
  // values before the app goes away at the end of the function.
  return app.update([](vuvodo::MutableAppContext& store) {
    const auto& keymap = store.keystroke_matcher.keymap();
    std::vector<Entry> out = keyboard::testing::plain_entries(keymap);
    const std::vector<Entry> named = keyboard::testing::registered_entries(keymap);
    out.insert(out.end(), named.begin(), named.end());
    return out;
  });
}

// The columns are the action's name, its description, the printed action and the trigger text;
// plain bindings have an empty name. The order counts, because the tests compare whole vectors:
// moving a registration or adding one fails both list tests until this table follows.
const std::vector<Entry> kPlainAndAlways = {
    {"", "Close Current Session", "RemoveActive", "standard"},
    {"", "", "RemoveActive", "cmd-w"},
    {"", "", "NavigateLeft", "alt-cmd-left"},
    {"", "", "NavigateRight", "alt-cmd-right"},
    {"", "", "NavigateUp", "alt-cmd-up"},
    {"", "", "NavigateDown", "alt-cmd-down"},
    {"pane_group:add_left", "Split Pane Left", "Add(Left)",
     menu_trigger_text(CustomAction::SplitPaneLeft)},
    {"pane_group:add_up", "Split Pane Up", "Add(Up)", menu_trigger_text(CustomAction::SplitPaneUp)},
    {"pane_group:navigate_left", "Switch Panes Left", "NavigateLeft", "alt-cmd-left"},
    {"pane_group:navigate_right", "Switch Panes Right", "NavigateRight", "alt-cmd-right"},
    {"pane_group:navigate_up", "Switch Panes Up", "NavigateUp", "alt-cmd-up"},
    {"pane_group:navigate_down", "Switch Panes Down", "NavigateDown", "alt-cmd-down"},
    {"pane_group:resize_left", "Resize Pane > Move Divider Left", "ResizeLeft", "shift-meta-H"},
    {"pane_group:resize_right", "Resize Pane > Move Divider Right", "ResizeRight",
     "shift-meta-L"},
    {"pane_group:resize_up", "Resize Pane > Move Divider Up", "ResizeUp", "shift-meta-K"},
    {"pane_group:resize_down", "Resize Pane > Move Divider Down", "ResizeDown", "shift-meta-J"},
};

// Whether the binding with this trigger text has exactly this context.
bool has_context(bool new_mac_menus, std::string_view trigger, std::string_view context) {
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  register_bindings(app, new_mac_menus);
  // Parsing the expected text lets predicates be compared with predicates instead of strings.
  const vuvodo::ContextPredicate expected = vuvodo::parse_fixed_context(context);
  return app.update([&](vuvodo::MutableAppContext& store) {
    for (const auto& lens : store.keystroke_matcher.keymap().bindings()) {
      // Several bindings can share a trigger: "alt-cmd-left" is registered both plain and named.
      // One of them with the expected context is enough for true.
      if (trigger_text(lens.trigger) == trigger && lens.context == expected) return true;
    }
    // Also the answer when no binding has the trigger at all, so a failed expectation can mean a
    // changed key as well as a changed context.
    return false;
  });
}

// Appends the flag-dependent entries to a copy of the shared table, which therefore stays the same
// for the other test.
std::vector<Entry> with(std::vector<Entry> last) {
  std::vector<Entry> all = kPlainAndAlways;
  all.insert(all.end(), last.begin(), last.end());
  return all;
}

TEST(PaneGroupBindingsTest, TheFiveFlagDependentActionsAreMenuItemsWithNewMenus) {
  EXPECT_EQ(registered(true),
            with({
                {"pane_group:add_down", "Split Pane Down", "Add(Down)",
                 menu_trigger_text(CustomAction::SplitPaneDown)},
                {"pane_group:add_right", "Split Pane Right", "Add(Right)",
                 menu_trigger_text(CustomAction::SplitPaneRight)},
                {"pane_group:navigate_prev", "Activate Previous Pane", "NavigatePrev",
                 menu_trigger_text(CustomAction::ActivatePreviousPane)},
                {"pane_group:navigate_next", "Activate Next Pane", "NavigateNext",
                 menu_trigger_text(CustomAction::ActivateNextPane)},
                {"pane_group:toggle_maximize_pane", "Toggle Maximize Active Pane",
                 "ToggleMaximizePane", menu_trigger_text(CustomAction::ToggleMaximizePane)},
            }));
}

// The names and actions match those of the new menus, but the triggers become keystrokes, and the
// previous and next entries read "Navigate to" instead of "Activate".
TEST(PaneGroupBindingsTest, TheFiveFlagDependentActionsAreKeysWithoutNewMenus) {
  EXPECT_EQ(
      registered(false),
      with({
          {"pane_group:add_down", "Split Pane Down", "Add(Down)", "shift-cmd-d"},
          {"pane_group:add_right", "Split Pane Right", "Add(Right)", "cmd-d"},
          {"pane_group:navigate_prev", "Navigate to Previous Pane", "NavigatePrev", "ctrl-shift-{"},
          {"pane_group:navigate_next", "Navigate to Next Pane", "NavigateNext", "ctrl-shift-}"},
          {"pane_group:toggle_maximize_pane", "Toggle Maximize Active Pane", "ToggleMaximizePane",
           "ctrl-alt-shift-enter"},
      }));
}

// With new menus, previous and next pane work while maximized but need two panes.
TEST(PaneGroupBindingsTest, ContextsKeepTheMaximizedGroupsKeysOut) {
  // Resizing and the previous and next keys are expected to require only this, without a condition
  // on the number of panes.
  const std::string not_maximized = "PaneGroup && !PaneGroup_PaneMaximized";
  // Closing carries no maximized condition, so the key also matches while a pane fills the group.
  EXPECT_TRUE(has_context(false, "cmd-w", "PaneGroup"));
  // Switching panes needs two of them: with one, Alt and the arrows are the program's.
  const std::string split_not_maximized =
      "PaneGroup && PaneGroup_MultiplePanes && !PaneGroup_PaneMaximized";
  EXPECT_TRUE(has_context(false, "alt-cmd-left", split_not_maximized));
  EXPECT_TRUE(has_context(false, "alt-cmd-up", split_not_maximized));
  EXPECT_TRUE(has_context(false, "shift-meta-J", not_maximized));
  EXPECT_TRUE(has_context(false, "ctrl-shift-{", not_maximized));
  EXPECT_TRUE(has_context(true, menu_trigger_text(CustomAction::ActivatePreviousPane),
                          "PaneGroup && PaneGroup_MultiplePanes"));
  // Toggling must match while maximized too, or the same action could not bring the other panes
  // back.
  EXPECT_TRUE(has_context(true, menu_trigger_text(CustomAction::ToggleMaximizePane), "PaneGroup"));
}

}  // namespace
}  // namespace vorn::pane_group
