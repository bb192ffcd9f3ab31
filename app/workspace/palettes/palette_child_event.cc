/*
 * Gives each palette mode the fixed name that child events show when they are formatted as text.
 */
#include "app/workspace/palettes/palette_child_event.h"

namespace vorn::palette {

std::string_view palette_mode_name(PaletteMode mode) {
  switch (mode) {
    case PaletteMode::Command:
      return "Command";
    case PaletteMode::Navigation:
      return "Navigation";
    // Leaves the switch for the return below, which also covers values outside the enum.
    case PaletteMode::LaunchConfig:
      break;
  }
  return "LaunchConfig";
}

}  // namespace vorn::palette
