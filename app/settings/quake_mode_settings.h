#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "ui/common/keystroke.h"
#include "ui/core/display_idx.h"

namespace vorn::settings {

struct SizePercentages {
  std::uint8_t width = 0;   // percent of the screen's width
  std::uint8_t height = 0;  // percent of the screen's height

  friend bool operator==(const SizePercentages&, const SizePercentages&) = default;
};

// The screen edge the hotkey window is pinned to.
enum class QuakeModePinPosition { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// The default size for every edge; built on first use, never changed.
const std::map<QuakeModePinPosition, SizePercentages>& DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES();

struct QuakeModeSettings {
  std::optional<vuvodo::Keystroke> keybinding;
  QuakeModePinPosition active_pin_position = QuakeModePinPosition::Top;
  // Edges without an entry use the default size.
  std::map<QuakeModePinPosition, SizePercentages> pin_position_to_size_percentages =
      DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES();
  std::optional<vuvodo::DisplayIdx> pin_screen;
  bool hide_window_when_unfocused = true;

  friend bool operator==(const QuakeModeSettings&, const QuakeModeSettings&) = default;
};

// Whether `keystroke` may be grabbed for the whole display: it needs a modifier other than Shift,
// or every other program would lose a key the user types.
bool is_global_hotkey(const vuvodo::Keystroke& keystroke);
// What the hotkey recorder says when it refuses a keystroke.
inline constexpr std::string_view kGlobalHotkeyNeedsModifier =
    "A global hotkey needs Ctrl or Alt; Shift alone is not enough.";

// Stored under "QuakeModeSettings" as compact JSON, members in the order above.
void append_json(std::string& out, const QuakeModeSettings& settings);
base::Result<QuakeModeSettings> read_quake_mode_settings(std::string_view text);

}  // namespace vorn::settings
