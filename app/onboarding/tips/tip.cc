/*
 * Holds the fixed tables of tips and answers questions from them: names, availability, the two
 * lists shown to the user, and the JSON form. Lookups by enum value index straight into a table,
 * while reading JSON searches the same table by name, so both directions share one set of names.
 * Only the welcome checklist depends on a feature flag.
 */
#include "app/onboarding/tips/tip.h"

#include <array>
#include <string>
#include <utility>

#include "app/config/flag_states.h"

namespace vorn::tips {
namespace {

// `debug_name` is the text written to and read from JSON, so changing one makes stored tips of the
// old name unreadable. `action_name` is the key the action is registered under.
struct TipActionRow {
  TipAction action;
  std::string_view debug_name;
  std::string_view action_name;
};

// Rows must stand in the order of the enum, as the lookups use the value as index: SplitPane is 2
// and finds "pane_group:add_right" in the third row.
constexpr std::array<TipActionRow, 7> kTipActionRows{{
    {TipAction::Workflows, "Workflows", "input:toggle_workflows"},
    {TipAction::CommandPalette, "CommandPalette", "workspace:toggle_command_palette"},
    {TipAction::SplitPane, "SplitPane", "pane_group:add_right"},
    {TipAction::ThemePicker, "ThemePicker", "workspace:show_theme_chooser"},
    {TipAction::HistorySearch, "HistorySearch", "input:search_command_history"},
    {TipAction::AICommandSearch, "AICommandSearch", "input:toggle_natural_language_command_search"},
    {TipAction::SaveNewLaunchConfig, "SaveNewLaunchConfig",
     "workspace:open_launch_config_save_modal"},
}};

// Also indexed by enum value, so its order must follow TipHint.
constexpr std::array<std::pair<TipHint, std::string_view>, 3> kTipHintNames{{
    {TipHint::CreateBlock, "CreateBlock"},
    {TipHint::BlockSelect, "BlockSelect"},
    {TipHint::BlockAction, "BlockAction"},
}};

// The order here is the row order on screen and differs from the enum's.
constexpr std::array<TipAction, 6> kWelcomeChecklist{
    TipAction::Workflows,     TipAction::CommandPalette,  TipAction::SplitPane,
    TipAction::HistorySearch, TipAction::AICommandSearch, TipAction::ThemePicker,
};
// Must stay the list above minus AICommandSearch, or the checklist changes in more than that row.
constexpr std::array<TipAction, 5> kWelcomeChecklistWithoutAI{
    TipAction::Workflows,     TipAction::CommandPalette, TipAction::SplitPane,
    TipAction::HistorySearch, TipAction::ThemePicker,
};

const std::array<Tip, 5> kGettingStarted{
    Tip::hint(TipHint::CreateBlock),     Tip::hint(TipHint::BlockSelect),
    Tip::hint(TipHint::BlockAction),     Tip::action(TipAction::CommandPalette),
    Tip::action(TipAction::ThemePicker),
};

}  // namespace

// There is no bounds check: a new enum value needs its row before it can be passed here.
std::string_view action_name(TipAction action) {
  return kTipActionRows[static_cast<std::size_t>(action)].action_name;
}

std::string_view tip_action_debug_name(TipAction action) {
  return kTipActionRows[static_cast<std::size_t>(action)].debug_name;
}

std::string_view tip_hint_debug_name(TipHint hint) {
  return kTipHintNames[static_cast<std::size_t>(hint)].second;
}

bool tip_action_available(TipAction action) {
  return action != TipAction::AICommandSearch ||
         features::is_enabled(features::FeatureFlag::OpenAI);
}

// The flag is read on each call, so the length can be six or five. The spans point at static
// arrays and stay valid.
std::span<const TipAction> welcome_checklist_actions() {
  if (tip_action_available(TipAction::AICommandSearch)) return kWelcomeChecklist;
  return kWelcomeChecklistWithoutAI;
}

std::span<const Tip> getting_started_tips() { return kGettingStarted; }

nlohmann::json tip_to_json(const Tip& tip) {
  nlohmann::json json = nlohmann::json::object();
  if (const auto* hint = std::get_if<TipHint>(&tip.value)) {
    json["Hint"] = std::string(tip_hint_debug_name(*hint));
  } else {
    json["Action"] = std::string(tip_action_debug_name(std::get<TipAction>(tip.value)));
  }
  return json;
}

// The inverse of tip_to_json: {"Action":"SplitPane"} gives the SplitPane action, whereas
// {"Hint":"SplitPane"} gives none, since each tag searches only its own table.
std::optional<Tip> tip_from_json(const nlohmann::json& json) {
  if (!json.is_object() || json.size() != 1) return std::nullopt;
  const auto member = json.begin();
  const std::string& tag = member.key();
  const nlohmann::json& value = member.value();
  // Must come before get_ref, which throws when the value is not a string.
  if (!value.is_string()) return std::nullopt;
  const auto& name = value.get_ref<const std::string&>();
  if (tag == "Hint") {
    for (const auto& [hint, hint_name] : kTipHintNames) {
      if (hint_name == name) return Tip::hint(hint);
    }
  } else if (tag == "Action") {
    for (const TipActionRow& row : kTipActionRows) {
      if (row.debug_name == name) return Tip::action(row.action);
    }
  }
  // Reached by an unknown tag as well as by an unknown name under a known tag.
  return std::nullopt;
}

}  // namespace vorn::tips
