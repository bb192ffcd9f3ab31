/*
 * Connects keys and menu items to pane group actions. init reads the menu feature flag and hands
 * it to register_bindings, which adds the fixed bindings, then the named actions that do not
 * depend on the flag, then one of two alternative sets for the remaining five. Each entry pairs an
 * action value with a context predicate that limits where it applies, and the action itself is
 * built here once, so it can't name a particular pane.
 */
#include "app/workspace/pane_group/pane_group_bindings.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/flag_states.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/keyboard/menu_bound_action.h"
#include "app/workspace/pane_group/pane_group_action.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/registered_action.h"
#include "ui/keymap/title_case.h"

namespace vorn::pane_group {
namespace {

namespace pa = pane_group_action;
using keyboard::CustomAction;
using vuvodo::Binding;
using vuvodo::RegisteredAction;

// Menu items carry the group's own action type, not one of its alternatives.
constexpr auto named_on_menu = &keyboard::named_on_menu<PaneGroupAction>;

// These predicates spell out the same context names as the constants in the header, as plain text;
// renaming one there without changing it here would leave the bindings testing a name that is no
// longer set.
constexpr std::string_view kGroup = "PaneGroup";
// Tests only the maximized flag, so it also holds for a group with a single pane.
constexpr std::string_view kNotMaximized = "PaneGroup && !PaneGroup_PaneMaximized";
// Does not look at the maximized flag, so it still holds while one of several panes is maximized.
constexpr std::string_view kMultiple = "PaneGroup && PaneGroup_MultiplePanes";
// Moving between panes needs two of them: with one, its keys are the running program's.
constexpr std::string_view kSplitNotMaximized =
    "PaneGroup && PaneGroup_MultiplePanes && !PaneGroup_PaneMaximized";

// Taking the whole variant lets a caller pass a bare alternative such as pa::ResizeUp{}; it
// converts here, and the registered action carries the group's own action type.
RegisteredAction named(std::string_view name, std::string_view description, PaneGroupAction action,
                       std::string_view keystrokes, std::string_view context) {
  return RegisteredAction::make(name, description, std::move(action))
      .with_context(context)
      .with_key_binding(keystrokes);
}

// Bindings without a "pane_group:" name. The four cmd-meta arrows lead to the same actions, in the
// same context, as the named cmd-alt arrows in always_named.
std::vector<Binding> plain_bindings() {
  // The platform's standard Close action and cmd-w both end in RemoveActive; of the bindings in
  // this function, only this one is given a description.
  Binding close =
      Binding::standard(vuvodo::StandardAction::Close, PaneGroupAction(pa::RemoveActive{}), kGroup);
  close.description = vuvodo::BindingDescription(vuvodo::title_case("Close current session"));
  return {
      std::move(close),
      Binding::make("cmd-w", PaneGroupAction(pa::RemoveActive{}), kGroup),
      Binding::make("cmd-meta-left", PaneGroupAction(pa::NavigateLeft{}), kSplitNotMaximized),
      Binding::make("cmd-meta-right", PaneGroupAction(pa::NavigateRight{}), kSplitNotMaximized),
      Binding::make("cmd-meta-up", PaneGroupAction(pa::NavigateUp{}), kSplitNotMaximized),
      Binding::make("cmd-meta-down", PaneGroupAction(pa::NavigateDown{}), kSplitNotMaximized),
  };
}

// The part of the named actions that is the same with either menu layout. Splitting left and up
// goes through a CustomAction and names no keystroke here, while switching panes and moving
// dividers have default keys.
std::vector<RegisteredAction> always_named() {
  std::vector<RegisteredAction> actions;
  actions.push_back(named_on_menu("pane_group:add_left", "Split pane left",
                                  pa::Add{Direction::Left}, CustomAction::SplitPaneLeft, kGroup));
  actions.push_back(named_on_menu("pane_group:add_up", "Split pane up", pa::Add{Direction::Up},
                                  CustomAction::SplitPaneUp, kGroup));
  actions.push_back(named("pane_group:navigate_left", "Switch panes left", pa::NavigateLeft{},
                          "cmd-alt-left", kSplitNotMaximized));
  actions.push_back(named("pane_group:navigate_right", "Switch panes right", pa::NavigateRight{},
                          "cmd-alt-right", kSplitNotMaximized));
  actions.push_back(named("pane_group:navigate_up", "Switch panes up", pa::NavigateUp{},
                          "cmd-alt-up", kSplitNotMaximized));
  actions.push_back(named("pane_group:navigate_down", "Switch panes down", pa::NavigateDown{},
                          "cmd-alt-down", kSplitNotMaximized));
  actions.push_back(named("pane_group:resize_left", "Resize pane > Move divider left",
                          pa::ResizeLeft{}, "cmd-ctrl-left", kNotMaximized));
  actions.push_back(named("pane_group:resize_right", "Resize pane > Move divider right",
                          pa::ResizeRight{}, "cmd-ctrl-right", kNotMaximized));
  actions.push_back(named("pane_group:resize_up", "Resize pane > Move divider up", pa::ResizeUp{},
                          "cmd-ctrl-up", kNotMaximized));
  actions.push_back(named("pane_group:resize_down", "Resize pane > Move divider down",
                          pa::ResizeDown{}, "cmd-ctrl-down", kNotMaximized));
  return actions;
}

// Declares the same five names as on_keys, but ties each to a CustomAction instead of a keystroke.
// A name added to or dropped from one list needs the same change in the other, or the action would
// exist under only one value of the flag.
std::vector<RegisteredAction> on_menus() {
  std::vector<RegisteredAction> actions;
  actions.push_back(named_on_menu("pane_group:add_down", "Split pane down",
                                  pa::Add{Direction::Down}, CustomAction::SplitPaneDown, kGroup));
  actions.push_back(named_on_menu("pane_group:add_right", "Split pane right",
                                  pa::Add{Direction::Right}, CustomAction::SplitPaneRight, kGroup));
  // Previous and next use kMultiple here and kNotMaximized in on_keys, so the two sets differ in
  // context as well as in trigger: with two panes and one maximized, only the menu form matches;
  // with a single pane, only the key form does.
  actions.push_back(named_on_menu("pane_group:navigate_prev", "Activate previous pane",
                                  pa::NavigatePrev{}, CustomAction::ActivatePreviousPane,
                                  kMultiple));
  actions.push_back(named_on_menu("pane_group:navigate_next", "Activate next pane",
                                  pa::NavigateNext{}, CustomAction::ActivateNextPane, kMultiple));
  actions.push_back(named_on_menu("pane_group:toggle_maximize_pane", "Toggle Maximize Active Pane",
                                  pa::ToggleMaximizePane{}, CustomAction::ToggleMaximizePane,
                                  kGroup));
  return actions;
}

// The keystroke form of the five actions in on_menus. The two split keys differ by shift alone:
// cmd-d splits to the right, cmd-shift-D downwards.
std::vector<RegisteredAction> on_keys() {
  std::vector<RegisteredAction> actions;
  actions.push_back(named("pane_group:add_down", "Split pane down", pa::Add{Direction::Down},
                          "cmd-shift-D", kGroup));
  actions.push_back(named("pane_group:add_right", "Split pane right", pa::Add{Direction::Right},
                          "cmd-d", kGroup));
  actions.push_back(named("pane_group:navigate_prev", "Navigate to previous pane",
                          pa::NavigatePrev{}, "cmd-[", kNotMaximized));
  actions.push_back(named("pane_group:navigate_next", "Navigate to next pane", pa::NavigateNext{},
                          "cmd-]", kNotMaximized));
  actions.push_back(named("pane_group:toggle_maximize_pane", "Toggle maximize active pane",
                          pa::ToggleMaximizePane{}, "cmd-shift-enter", kGroup));
  return actions;
}

}  // namespace

// The flag is read once, at this call; a later change to it does not swap the sets already
// registered.
void init(const vuvodo::App& app) {
  register_bindings(app, features::is_enabled(features::FeatureFlag::NewMacMenus));
}

void register_bindings(const vuvodo::App& app, bool new_mac_menus) {
  app.add_bindings(plain_bindings());
  app.register_actions(always_named());
  // Exactly one set is registered, because both use the same names and registering the two
  // together would declare each of the five twice.
  app.register_actions(new_mac_menus ? on_menus() : on_keys());
}

}  // namespace vorn::pane_group
