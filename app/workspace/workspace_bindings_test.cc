/*
 * Registers the workspace's bindings in a headless app under a chosen set of flags, then reads the
 * keymap's named actions back as text and compares them with the expected action and trigger. Each
 * call to `registered` builds a new app, so one set of flags can't leave bindings behind for the
 * next. The first run has all flags off, and the second turns on two of them to see a key give way
 * to a menu tag.
 */
#include "app/workspace/workspace_bindings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"
#include "ui/keymap/binding.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::workspace {
namespace {

// A custom tag becomes text such as "menu 36", and keystrokes are told by their first stroke
// alone, so two sequences that start alike give the same text. Any other trigger reads "none".
std::string trigger_text(const vuvodo::Trigger& trigger) {
  if (const auto* custom = std::get_if<vuvodo::Trigger::Custom>(&trigger.value)) {
    return "menu " + std::to_string(custom->tag);
  }
  if (const auto* keys = std::get_if<vuvodo::Trigger::Keystrokes>(&trigger.value)) {
    return keys->keystrokes.front().normalized();
  }
  return "none";
}

// Each named action's action and trigger, with the number of global-action registrations.
struct Registered {
  std::map<std::string, std::pair<std::string, std::string>> named;
  int global_registrations = 0;
};

Registered registered(const WorkspaceBindingFlags& flags) {
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  Registered out;
  // The callback only counts its calls, so the global actions themselves are not registered here
  // and don't appear in `named`.
  register_bindings(app, flags, [&](const vuvodo::App&) { ++out.global_registrations; });
  app.update([&](vuvodo::MutableAppContext& store) {
    for (const auto& action : store.keystroke_matcher.keymap().registered_actions()) {
      // Assigning by name means that a later action with the same name replaces the earlier one.
      out.named[action.name] = {action.action->debug_text(), trigger_text(action.trigger)};
    }
  });
  return out;
}

TEST(WorkspaceBindingsTest, NamedActionsCarryTheirActionsAndKeysInBothMenuForms) {
  using Row = std::pair<std::string, std::pair<std::string, std::string>>;
  const Row old_menus[] = {
      {"workspace:activate_last_tab", {"ActivateLastTab", "ctrl-9"}},
      {"workspace:activate_eighth_tab", {"ActivateTabByNumber(8)", "ctrl-8"}},
      {"workspace:set_a11y_concise_verbosity_level",
       {"SetA11yVerbosityLevel(CONCISE)", "ctrl-alt-v"}},
      {"workspace:set_a11y_verbose_verbosity_level",
       {"SetA11yVerbosityLevel(VERBOSE)", "ctrl-alt-v"}},
      {"workspace:move_tab_left", {"MoveActiveTabLeft", "ctrl-shift-pageup"}},
      {"workspace:toggle_command_palette", {"TogglePalette(Command)", "cmd-p"}},
      {"workspace:show_settings_about_page", {"ShowSettingsPage(\"About\")", "menu 1"}},
      {"workspace:send_feedback", {"SendFeedback", "none"}},
  };
  const Registered off = registered(WorkspaceBindingFlags{});
  EXPECT_EQ(off.global_registrations, 1);
  // `at` throws on a missing name, so an action that was not registered fails the test instead of
  // comparing as an empty pair.
  for (const auto& [name, expected] : old_menus) EXPECT_EQ(off.named.at(name), expected) << name;
  for (const char* flagged : {"workspace:show_keybinding_settings", "workspace:rename_active_tab",
                              "workspace:check_for_updates", "workspace:show_command_search",
                              "workspace:show_settings_teams_page"}) {
    EXPECT_FALSE(off.named.contains(flagged)) << flagged;
  }

  // The flags not named here stay false. `workspace:move_tab_left`, on ctrl-shift-pageup above, is
  // now expected on menu tag 36.
  const Registered on =
      registered(WorkspaceBindingFlags{.new_mac_menus = true, .tab_rename = true});
  EXPECT_EQ(on.named.at("workspace:move_tab_left"),
            (std::pair<std::string, std::string>{"MoveActiveTabLeft", "menu 36"}));
  EXPECT_EQ(on.named.at("workspace:rename_active_tab"),
            (std::pair<std::string, std::string>{"RenameActiveTab", "menu 31"}));
}

}  // namespace
}  // namespace vorn::workspace
