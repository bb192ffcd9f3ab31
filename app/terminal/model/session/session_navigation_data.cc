/*
 * Finds what a session runs or last ran, asking the active block first and then walking back
 * through older ones, and puts the answer into words for accessibility.
 */
#include "app/terminal/model/session/session_navigation_data.h"

#include <chrono>
#include <iterator>

namespace vorn::terminal {
CommandContext CommandContext::of(const BlockList& blocks, LocalDateTime now) {
  const Block& active = blocks.active_block();
  if (active.is_active_and_long_running()) {
    return {command_context::Running{active.command_text()}};
  }
  // The active block is either running (above) or waiting for its command: it never ran.
  const auto& all = blocks.blocks();
  // Starts one before the newest entry, the active block, so the list must not be empty.
  for (auto it = std::next(all.rbegin()); it != all.rend(); ++it) {
    const Block& block = **it;
    // Blocks without visible height are passed over.
    if (block.height() < kHeightEpsilon) continue;
    std::optional<int64_t> minutes_ago;
    if (block.completed_ts) {
      // The cast cuts off part minutes: 150 seconds give 2.
      minutes_ago =
          std::chrono::duration_cast<std::chrono::minutes>(now - *block.completed_ts).count();
    }
    return {command_context::LastRun{block.command_text(), minutes_ago}};
  }
  return {command_context::Empty{}};
}

std::optional<std::string> CommandContext::a11y_description() const {
  if (const auto* running = std::get_if<command_context::Running>(&value)) {
    return "Currently running " + running->command;
  }
  if (const auto* last = std::get_if<command_context::LastRun>(&value)) {
    return "Last run command " + last->command;
  }
  return std::nullopt;
}

}  // namespace vorn::terminal
