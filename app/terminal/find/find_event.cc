/*
 * Builds the debug text of an event by visiting the variant and choosing a branch from the type of
 * the alternative held. The flags print as true or false.
 */
#include "app/terminal/find/find_event.h"

#include <type_traits>

namespace vorn::terminal::find {

std::string debug_text(const Event& event) {
  return std::visit(
      [](const auto& e) -> std::string {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, event::Close>) {
          return "Close";
        } else if constexpr (std::is_same_v<E, event::QueryChanged>) {
          return fmt::format("QueryChanged(\"{}\")", e.query);
        } else if constexpr (std::is_same_v<E, event::QueryCleared>) {
          return "QueryCleared";
        } else if constexpr (std::is_same_v<E, event::Navigate>) {
          return e.direction == Direction::Up ? "Navigate(Up)" : "Navigate(Down)";
        } else if constexpr (std::is_same_v<E, event::FindInBlockChanged>) {
          return fmt::format("FindInBlockChanged({})", e.find_in_block);
        } else if constexpr (std::is_same_v<E, event::CaseSensitivityChanged>) {
          return fmt::format("CaseSensitivityChanged({})", e.case_sensitive);
        } else {
          // Only RegexChanged is left here. A new alternative without a `regex` member would fail
          // to compile in this branch, so it needs a branch of its own above.
          return fmt::format("RegexChanged({})", e.regex);
        }
      },
      event);
}

}  // namespace vorn::terminal::find
