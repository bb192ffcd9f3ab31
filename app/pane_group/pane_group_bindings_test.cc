/*
 * Checks what register_bindings puts into the keymap for both values of its new-menus flag. Each
 * check registers into a fresh headless app, and registered() flattens the keymap into text
 * entries, plain bindings first and named actions after them, which are compared with literal
 * lists. Contexts are checked separately by has_context, which finds a binding by its trigger
 * text. Both paths rely on trigger_text, and menu() must produce the same text for a menu tag as
 * it does.
 */
#include "app/pane_group/pane_group_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/util/custom_action.h"
#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"
#include "ui/keymap/binding.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::pane_group {
namespace {

using util::CustomAction;

// The expected text of a menu trigger, built from the tag's number just as trigger_text builds it
// for a Custom trigger; change the two together.
std::string menu(CustomAction tag) { return "menu " + std::to_string(static_cast<int>(tag)); }

std::string trigger_text(const vuvodo::Trigger& trigger) {
  if (const auto* custom = std::get_if<vuvodo::Trigger::Custom>(&trigger.value)) {
    return "menu " + std::to_string(custom->tag);
  }
  if (const auto* keys = std::get_if<vuvodo::Trigger::Keystrokes>(&trigger.value)) {
    // Only the first keystroke is shown, so two sequences that start alike would look the same;
    // the list must not be empty.
    return keys->keystrokes.front().normalized();
  }
  if (std::holds_alternative<vuvodo::Trigger::Standard>(trigger.value)) return "standard";
  // Stands for whatever trigger is left, such as an action with no key or menu item.
  return "none";
}

// One keymap entry: name (empty for a plain binding), description, action, trigger, context.
struct Entry {
  std::string name;
  std::string description;
  std::string action;
  std::string trigger;
  friend bool operator==(const Entry&, const Entry&) = default;
  // Lets a failed comparison print the entries in readable form.
  friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.name << " | " << e.description << " | " << e.action << " | " << e.trigger
               << "}";
  }
};

// Every binding in the order of registration, each with the context it was registered with.
std::vector<Entry> registered(bool new_mac_menus) {
  // A new app for each call keeps the bindings of one flag value out of the other's result.
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  register_bindings(app, new_mac_menus);
  return app.update([](vuvodo::MutableAppContext& store) {
    const auto& keymap = store.keystroke_matcher.keymap();
    std::vector<Entry> out;
    for (const auto& action : keymap.registered_actions()) {
      // The keymap lists the latest registration first, so inserting at the front restores the
      // order: with A then B registered, the loop sees B, A and builds [B], then [A, B].
      out.insert(out.begin(), Entry{action.name, action.description.text,
                                    action.action->debug_text(), trigger_text(action.trigger)});
    }
    const std::vector<vuvodo::BindingLens> lenses = keymap.bindings();
    std::vector<Entry> plain;
    // The lenses hold the named actions first and the plain bindings after them, so the plain ones
    // start at the count of actions. With the lists expected below that is 15 named actions, then
    // lenses 15 to 20 for the six plain bindings.
    for (size_t i = keymap.registered_actions().size(); i < lenses.size(); ++i) {
      plain.insert(plain.begin(),
                   Entry{"", lenses[i].description ? lenses[i].description->text : "",
                         lenses[i].action->debug_text(), trigger_text(lenses[i].trigger)});
    }
    // Plain bindings go in front, the layout that kPlainAndAlways is written in.
    plain.insert(plain.end(), out.begin(), out.end());
    return plain;
  });
}

// The entries that do not depend on the flag: six plain bindings, then ten named actions. The
// comparison is by position, so a new binding must be added here at its place in the registration
// order.
const std::vector<Entry> kPlainAndAlways = {
    {"", "Close Current Session", "RemoveActive", "standard"},
    {"", "", "RemoveActive", "cmd-w"},
    {"", "", "NavigateLeft", "cmd-meta-left"},
    {"", "", "NavigateRight", "cmd-meta-right"},
    {"", "", "NavigateUp", "cmd-meta-up"},
    {"", "", "NavigateDown", "cmd-meta-down"},
    {"pane_group:add_left", "Split Pane Left", "Add(Left)", menu(CustomAction::SplitPaneLeft)},
    {"pane_group:add_up", "Split Pane Up", "Add(Up)", menu(CustomAction::SplitPaneUp)},
    {"pane_group:navigate_left", "Switch Panes Left", "NavigateLeft", "alt-cmd-left"},
    {"pane_group:navigate_right", "Switch Panes Right", "NavigateRight", "alt-cmd-right"},
    {"pane_group:navigate_up", "Switch Panes Up", "NavigateUp", "alt-cmd-up"},
    {"pane_group:navigate_down", "Switch Panes Down", "NavigateDown", "alt-cmd-down"},
    {"pane_group:resize_left", "Resize Pane > Move Divider Left", "ResizeLeft", "ctrl-cmd-left"},
    {"pane_group:resize_right", "Resize Pane > Move Divider Right", "ResizeRight",
     "ctrl-cmd-right"},
    {"pane_group:resize_up", "Resize Pane > Move Divider Up", "ResizeUp", "ctrl-cmd-up"},
    {"pane_group:resize_down", "Resize Pane > Move Divider Down", "ResizeDown", "ctrl-cmd-down"},
};

// Whether the binding with this trigger text has exactly this context.
bool has_context(bool new_mac_menus, std::string_view trigger, std::string_view context) {
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  register_bindings(app, new_mac_menus);
  const vuvodo::ContextPredicate expected = vuvodo::parse_fixed_context(context);
  return app.update([&](vuvodo::MutableAppContext& store) {
    for (const auto& lens : store.keystroke_matcher.keymap().bindings()) {
      // A binding with the right trigger but another context does not end the search, since
      // several bindings may share a trigger.
      if (trigger_text(lens.trigger) == trigger && lens.context == expected) return true;
    }
    return false;
  });
}

// Adds the flag-dependent actions at the end, as they are expected to be registered after all the
// shared ones.
std::vector<Entry> with(std::vector<Entry> last) {
  std::vector<Entry> all = kPlainAndAlways;
  all.insert(all.end(), last.begin(), last.end());
  return all;
}

// Compared with the test below, the names and actions are the same; the triggers become menu tags,
// and the previous and next entries are titled "Activate" instead of "Navigate to".
TEST(PaneGroupBindingsTest, TheFiveFlagDependentActionsAreMenuItemsWithNewMenus) {
  EXPECT_EQ(registered(true), with({
                                  {"pane_group:add_down", "Split Pane Down", "Add(Down)",
                                   menu(CustomAction::SplitPaneDown)},
                                  {"pane_group:add_right", "Split Pane Right", "Add(Right)",
                                   menu(CustomAction::SplitPaneRight)},
                                  {"pane_group:navigate_prev", "Activate Previous Pane",
                                   "NavigatePrev", menu(CustomAction::ActivatePreviousPane)},
                                  {"pane_group:navigate_next", "Activate Next Pane", "NavigateNext",
                                   menu(CustomAction::ActivateNextPane)},
                                  {"pane_group:toggle_maximize_pane", "Toggle Maximize Active Pane",
                                   "ToggleMaximizePane", menu(CustomAction::ToggleMaximizePane)},
                              }));
}

// The keys are in normalized form, in which shift with a letter also gives the capital:
// "shift-cmd-D".
TEST(PaneGroupBindingsTest, TheFiveFlagDependentActionsAreKeysWithoutNewMenus) {
  EXPECT_EQ(registered(false),
            with({
                {"pane_group:add_down", "Split Pane Down", "Add(Down)", "shift-cmd-D"},
                {"pane_group:add_right", "Split Pane Right", "Add(Right)", "cmd-d"},
                {"pane_group:navigate_prev", "Navigate to Previous Pane", "NavigatePrev", "cmd-["},
                {"pane_group:navigate_next", "Navigate to Next Pane", "NavigateNext", "cmd-]"},
                {"pane_group:toggle_maximize_pane", "Toggle Maximize Active Pane",
                 "ToggleMaximizePane", "shift-cmd-enter"},
            }));
}

// With new menus, previous and next pane work while maximized but need two panes.
TEST(PaneGroupBindingsTest, ContextsKeepTheMaximizedGroupsKeysOut) {
  const std::string not_maximized = "PaneGroup && !PaneGroup_PaneMaximized";
  // Closing has no maximized condition, so cmd-w also applies while a pane is maximized.
  EXPECT_TRUE(has_context(false, "cmd-w", "PaneGroup"));
  EXPECT_TRUE(has_context(false, "cmd-meta-left", not_maximized));
  EXPECT_TRUE(has_context(false, "alt-cmd-left", not_maximized));
  EXPECT_TRUE(has_context(false, "ctrl-cmd-down", not_maximized));
  EXPECT_TRUE(has_context(false, "cmd-[", not_maximized));
  EXPECT_TRUE(has_context(true, menu(CustomAction::ActivatePreviousPane),
                          "PaneGroup && PaneGroup_MultiplePanes"));
  // The toggle must stay available while maximized, or it could not restore the pane.
  EXPECT_TRUE(has_context(true, menu(CustomAction::ToggleMaximizePane), "PaneGroup"));
}

}  // namespace
}  // namespace vorn::pane_group
