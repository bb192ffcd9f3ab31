/*
 * Translates grid events into the terminal events sent to the user interface, choosing the result
 * by the type held in the variant and moving text and formatters across.
 */
#include "app/terminal/model/blocks/terminal_event.h"

namespace vorn::terminal {

Event from_grid_event(GridEvent grid) {
  return std::visit(
      [](auto&& e) -> Event {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, grid_event::MouseModeChanged>) {
          return event::Wakeup{};
        } else if constexpr (std::is_same_v<E, grid_event::ClipboardStore>) {
          return event::ClipboardStore{e.kind, std::move(e.text)};
        } else if constexpr (std::is_same_v<E, grid_event::ClipboardLoad>) {
          return event::ClipboardLoad{e.kind, std::move(e.formatter)};
        } else if constexpr (std::is_same_v<E, grid_event::CursorBlinkingChanged>) {
          return event::CursorBlinkingChanged{e.blinking};
        } else {
          // Every grid event not named above ends here, so a new kind would ring the bell until it
          // gets a branch.
          return event::Bell{};
        }
      },
      std::move(grid));
}

}  // namespace vorn::terminal
