#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/local_date_time.h"
#include "base/color.h"

namespace vorn::terminal {

// The parts of the built-in prompt, each on its own, with the colours they are drawn in.
struct SessionNavigationPromptElements {
  std::optional<std::string> conda_env{};
  // The last path component only.
  std::optional<std::string> virtual_env{};
  std::optional<std::string> user_and_machine{};
  std::string working_directory{};
  std::optional<std::string> git_branch{};
  // Present when the prompt's block honours the shell's own prompt.
  std::optional<std::string> ps1{};
  base::ColorU working_directory_color{};
  base::ColorU user_and_machine_color{};
  base::ColorU environment_color{};
  base::ColorU git_branch_color{};
  base::ColorU git_decoration_color{};

  friend bool operator==(const SessionNavigationPromptElements&,
                         const SessionNavigationPromptElements&) = default;
};

namespace command_context {
// The active block runs a long-running command.
struct Running {
  std::string command;
  friend bool operator==(const Running&, const Running&) = default;
};
// The last visible block, with the whole minutes since it completed when it did.
struct LastRun {
  std::string command;
  std::optional<int64_t> minutes_ago;
  friend bool operator==(const LastRun&, const LastRun&) = default;
};
struct Empty {
  friend bool operator==(const Empty&, const Empty&) = default;
};
}  // namespace command_context

// What a session runs or last ran.
struct CommandContext {
  std::variant<command_context::Running, command_context::LastRun, command_context::Empty> value;

  // Built under the model's lock.
  static CommandContext of(const BlockList& blocks, LocalDateTime now);

  std::optional<std::string> a11y_description() const;

  friend bool operator==(const CommandContext&, const CommandContext&) = default;
};

// One open session as the session navigation palette lists it. The identifiers are the values
// of the view and window ids that locate the session's pane.
struct SessionNavigationData {
  std::string prompt;
  SessionNavigationPromptElements prompt_elements;
  CommandContext command_context;
  uint64_t pane_group_id = 0;
  uint64_t pane_id = 0;
  uint64_t window_id = 0;
  std::optional<LocalDateTime> last_focus_ts;

  friend bool operator==(const SessionNavigationData&, const SessionNavigationData&) = default;
};

}  // namespace vorn::terminal
