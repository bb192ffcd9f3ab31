#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace vorn::tips {

// The tips that have no action of their own: the user learns them by doing.
enum class TipHint : std::uint8_t { CreateBlock, BlockSelect, BlockAction };

// The tips that run an application action.
enum class TipAction : std::uint8_t {
  Workflows,
  CommandPalette,
  SplitPane,
  ThemePicker,
  HistorySearch,
  AICommandSearch,
  SaveNewLaunchConfig,
};

// One teachable feature: a hint or an action.
struct Tip {
  std::variant<TipHint, TipAction> value;

  static Tip hint(TipHint hint) { return Tip{hint}; }
  static Tip action(TipAction action) { return Tip{action}; }
  friend bool operator==(const Tip&, const Tip&) = default;
};

// The registered action a tip action runs, such as "workspace:toggle_command_palette".
std::string_view action_name(TipAction action);
std::string_view tip_action_debug_name(TipAction action);
std::string_view tip_hint_debug_name(TipHint hint);

// Whether the tip's action is there to run: the AI command search is not in a build without
// its service, so no list offers it there.
bool tip_action_available(TipAction action);
// The tips of the welcome checklist, in row order: six, or five without the AI command search.
std::span<const TipAction> welcome_checklist_actions();
// The five items of the resource center's "Getting Started" list.
std::span<const Tip> getting_started_tips();

// {"Hint":"CreateBlock"} or {"Action":"SplitPane"}.
nlohmann::json tip_to_json(const Tip& tip);
// None for anything but an object with one known tag holding a known variant name.
std::optional<Tip> tip_from_json(const nlohmann::json& json);

}  // namespace vorn::tips

template <>
struct std::hash<vorn::tips::Tip> {
  std::size_t operator()(const vorn::tips::Tip& tip) const noexcept {
    const std::size_t variant =
        std::visit([](auto v) { return static_cast<std::size_t>(v); }, tip.value);
    return tip.value.index() * 16 + variant;
  }
};
