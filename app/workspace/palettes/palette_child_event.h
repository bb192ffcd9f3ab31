#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string_view>
#include <variant>

#include "app/services/telemetry/event_values.h"

namespace vorn::palette {

using telemetry::PaletteMode;

std::string_view palette_mode_name(PaletteMode mode);

// What a child palette tells the palette around it.
namespace child_event {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
// The child's source data changed: the list is filtered again with the current query.
struct ItemsUpdated {
  friend bool operator==(const ItemsUpdated&, const ItemsUpdated&) = default;
};
struct SwitchMode {
  PaletteMode mode = PaletteMode::Command;
  friend bool operator==(const SwitchMode&, const SwitchMode&) = default;
};
}  // namespace child_event

using PaletteChildEvent =
    std::variant<child_event::Close, child_event::ItemsUpdated, child_event::SwitchMode>;

// The palette's own typed action: a click on a row, or a close.
namespace palette_action {
struct Click {
  size_t index = 0;
  friend bool operator==(const Click&, const Click&) = default;
};
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
}  // namespace palette_action

using PaletteViewAction = std::variant<palette_action::Click, palette_action::Close>;

// What the palette tells the workspace.
struct PaletteEvent {
  friend bool operator==(const PaletteEvent&, const PaletteEvent&) = default;
};

}  // namespace vorn::palette

template <>
struct fmt::formatter<vorn::palette::PaletteChildEvent> : fmt::formatter<std::string_view> {
  auto format(const vorn::palette::PaletteChildEvent& event, format_context& ctx) const {
    namespace ce = vorn::palette::child_event;
    if (const auto* mode = std::get_if<ce::SwitchMode>(&event)) {
      return fmt::format_to(ctx.out(), "SwitchMode({})",
                            vorn::palette::palette_mode_name(mode->mode));
    }
    return fmt::format_to(ctx.out(), "{}",
                          std::holds_alternative<ce::Close>(event) ? "Close" : "ItemsUpdated");
  }
};

template <>
struct fmt::formatter<vorn::palette::PaletteViewAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::palette::PaletteViewAction& action, format_context& ctx) const {
    if (const auto* click = std::get_if<vorn::palette::palette_action::Click>(&action)) {
      return fmt::format_to(ctx.out(), "Click {{ index: {} }}", click->index);
    }
    return fmt::format_to(ctx.out(), "Close");
  }
};

template <>
struct fmt::formatter<vorn::palette::PaletteEvent> : fmt::formatter<std::string_view> {
  auto format(const vorn::palette::PaletteEvent&, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Close");
  }
};
