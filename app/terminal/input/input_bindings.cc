#include "app/terminal/input/input_bindings.h"

#include <string_view>
#include <utility>
#include <vector>

#include "app/config/flag_states.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/terminal/input/input_action.h"
#include "base/fatal.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/registered_action.h"

namespace vorn::terminal::input {
namespace {

using keyboard::CustomAction;
using keyboard::menu_trigger;
using vuvodo::Binding;
using vuvodo::RegisteredAction;
using vuvodo::Trigger;

// The menu action's default keystroke, as a fixed trigger of its own.
Trigger default_keystroke_of(CustomAction action) {
  std::optional<vuvodo::Keystroke> keystroke = keyboard::trigger_to_keystroke(menu_trigger(action));
  if (!keystroke) base::fatal("action should have keystroke");
  return Trigger{Trigger::Keystrokes{{*vuvodo::Keystroke::parse(keystroke->normalized())}}};
}

RegisteredAction named(std::string_view name, std::string_view description, InputAction action,
                       Trigger trigger) {
  RegisteredAction registered =
      RegisteredAction::make(name, description, std::move(action)).with_context("Input");
  registered.trigger = std::move(trigger);
  return registered;
}

}  // namespace

InputBindingOptions InputBindingOptions::current() {
  return {
      .new_mac_menus = features::is_enabled(features::FeatureFlag::NewMacMenus),
      .workflows = features::is_enabled(features::FeatureFlag::Workflows),
      .open_ai = features::is_enabled(features::FeatureFlag::OpenAI),
  };
}

void init(const vuvodo::App& app) { register_bindings(app, InputBindingOptions::current()); }

void register_bindings(const vuvodo::App& app, const InputBindingOptions& options) {
  app.add_bindings({
      Binding::make("down", InputAction(input_action::Down{}), "Input && !IMEOpen"),
      Binding::make("ctrl-d", InputAction(input_action::CtrlD{}), "Input"),
  });
  if (options.new_mac_menus) {
    app.add_bindings({Binding::custom(static_cast<std::uint64_t>(CustomAction::History),
                                      InputAction(input_action::Up{}), "Show History",
                                      "Input && !IMEOpen && !VoltronActive")});
  } else {
    app.add_bindings({Binding::make("up", InputAction(input_action::Up{}), "Input && !IMEOpen")});
  }

  std::vector<RegisteredAction> actions;
  actions.push_back(named("input:clear_screen", "Clear screen",
                          InputAction(input_action::ClearScreen{}),
                          Trigger{Trigger::Keystrokes{{*vuvodo::Keystroke::parse("ctrl-l")}}}));
  if (options.new_mac_menus) {
    actions.push_back(named(voltron::opening_action_name(VoltronItem::History), "History Search",
                            InputAction(input_action::CtrlR{}),
                            menu_trigger(CustomAction::HistorySearch)));
  } else {
    actions.push_back(named(voltron::opening_action_name(VoltronItem::History),
                            "Search command history", InputAction(input_action::CtrlR{}),
                            Trigger{Trigger::Keystrokes{{*vuvodo::Keystroke::parse("ctrl-r")}}}));
  }
  const InputAction workflows = input_action::SelectAndRefreshVoltron{VoltronItem::Workflows};
  const InputAction ai_commands = input_action::SelectAndRefreshVoltron{VoltronItem::AiCommands};
  if (options.workflows) {
    actions.push_back(options.new_mac_menus
                          ? named(voltron::opening_action_name(VoltronItem::Workflows), "Workflows",
                                  workflows, menu_trigger(CustomAction::Workflows))
                          : named(voltron::opening_action_name(VoltronItem::Workflows),
                                  "Search Workflows", workflows,
                                  default_keystroke_of(CustomAction::Workflows)));
  }
  if (options.open_ai) {
    actions.push_back(named(voltron::opening_action_name(VoltronItem::AiCommands),
                            "A.I. Command Search", ai_commands,
                            options.new_mac_menus ? menu_trigger(CustomAction::AISearch)
                                                  : default_keystroke_of(CustomAction::AISearch)));
  }
  app.register_actions(std::move(actions));
}

}  // namespace vorn::terminal::input
