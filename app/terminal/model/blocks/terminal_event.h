#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/blocks/bootstrap_stage.h"
#include "app/terminal/model/grid/grid_event.h"
#include "app/terminal/model/hooks/hook_message.h"

namespace vorn::terminal {

// Declared with the shell session and the shell kinds.
class Session;
namespace tty {
enum class Shell;
}
struct SerializedBlock;

namespace event {

using ClipboardType = ClipboardKind;
using Instant = std::chrono::steady_clock::time_point;

struct UserBlockCompleted {
  std::shared_ptr<const SerializedBlock> serialized_block;
  std::string command;
  std::string output_tail;
  // When the block's command began, for command latency.
  std::optional<Instant> started_at;
};

// What kind of block the block list just completed.
namespace block_type {
struct Hidden {};
struct Bootstrap {
  std::shared_ptr<const SerializedBlock> serialized_block;
};
struct Restored {};
using User = UserBlockCompleted;
}  // namespace block_type
using BlockType =
    std::variant<block_type::Hidden, block_type::Bootstrap, block_type::Restored, block_type::User>;

// A baseline command and the instant its command grid started.
struct BaselineCommand {
  std::string command;
  Instant started_at;
};

struct Title {
  std::string title;
};
struct ResetTitle {};
struct Bootstrapped {
  SessionId session_id{};
  // The one owner of the new session until the user interface takes it.
  std::shared_ptr<Session> session;
  std::vector<std::string> restored_block_commands;
};
struct BlockFinished {
  std::optional<BaselineCommand> baseline_command;
  BootstrapStage bootstrap_stage = BootstrapStage::RestoreBlocks;
  // The command line as a user's block shows it; empty for the other blocks.
  std::string command;
};
struct BlockCompleted {
  BlockType block_type;
  std::optional<std::chrono::nanoseconds> precmd_latency;
};
struct PromptInfo {
  std::optional<uint64_t> session_id;
  std::optional<std::string> pwd;
  BlockIndex block_index;
  bool is_after_bootstrap = false;
};
struct ClipboardStore {
  ClipboardType type;
  std::string text;
};
struct ClipboardLoad {
  ClipboardType type;
  ClipboardReplyFormatter formatter;
};
struct CursorBlinkingChanged {
  bool blinking = false;
};
struct Wakeup {};
struct Typeahead {};
struct Bell {};
struct ChildExited {};
struct InitShell {
  tty::Shell shell;
};
struct PreInteractiveSSHSession {};
struct SSH {
  std::string remote_shell;
};

}  // namespace event

// What the terminal model tells the user interface.
using Event =
    std::variant<event::Title, event::ResetTitle, event::Bootstrapped, event::BlockFinished,
                 event::BlockCompleted, event::PromptInfo, event::ClipboardStore,
                 event::ClipboardLoad, event::CursorBlinkingChanged, event::Wakeup,
                 event::Typeahead, event::Bell, event::ChildExited, event::InitShell,
                 event::PreInteractiveSSHSession, event::SSH>;

// A grid's event as the terminal event the user interface receives. A change of mouse mode
// becomes a redraw, after which the view reads the modes again.
Event from_grid_event(GridEvent event);

}  // namespace vorn::terminal
