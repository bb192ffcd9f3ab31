/*
 * Turns the messages of the shell hooks into changes of the session. shell_hook reads a message,
 * drops it if the reader yields nothing, and calls the operation for its type. At a start
 * InitShell names the shell and requests its bootstrap, Bootstrapped builds the Session, and
 * afterwards Preexec, BlockFinished and Precmd mark the stages of each command. What one hook
 * leaves for a later one waits in members such as pending_shell_, pending_ssh_ and
 * block_finished_on_alt_screen_.
 */
#include "app/terminal/model/session/session.h"
#include "app/terminal/model/session/shell_aliases.h"
#include "app/terminal/model/session/terminal_model.h"
#include "base/lines.h"
#include "base/logging.h"

namespace vorn::terminal {
namespace {

spdlog::logger& hooks_log() {
  static const auto logger = base::logger("vorn::terminal::model::terminal_model");
  return *logger;
}

// Every piece kept, empty ones and a trailing one included.
std::set<std::string> split_names(std::string_view text, char separator) {
  std::set<std::string> out;
  while (true) {
    const size_t end = text.find(separator);
    // Once no separator is left, end is npos and substr takes the whole rest. "PATH  HOME" split
    // at spaces gives PATH, an empty name and HOME.
    out.emplace(text.substr(0, end));
    if (end == std::string_view::npos) return out;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

void TerminalModel::shell_hook(ReplyWriter& writer, std::string_view data) {
  auto message = hook_reader_.read(data);
  if (!message) return;
  std::visit(
      [&](auto&& value) {
        using T = std::decay_t<decltype(value)>;
        // The command has finished, or the prompt is back: replies still queued for what it
        // asked would be read by the line editor as typed text.
        if constexpr (std::is_same_v<T, BlockFinishedValue> || std::is_same_v<T, PrecmdValue>) {
          writer.discard_pending();
        }
        if constexpr (std::is_same_v<T, BlockFinishedValue>) {
          block_finished(std::move(value));
        } else if constexpr (std::is_same_v<T, PrecmdValue>) {
          precmd(std::move(value));
        } else if constexpr (std::is_same_v<T, PreexecValue>) {
          preexec(std::move(value));
        } else if constexpr (std::is_same_v<T, BootstrappedValue>) {
          bootstrapped(std::move(value));
        } else if constexpr (std::is_same_v<T, PreInteractiveSSHSessionValue>) {
          pre_interactive_ssh_session();
        } else if constexpr (std::is_same_v<T, SSHValue>) {
          ssh(std::move(value));
        } else {
          // The remaining type is InitShellValue. A new message type that does not convert to it
          // fails to compile here instead of being ignored.
          init_shell(std::move(value));
        }
      },
      std::move(*message));
}

bool TerminalModel::shell_bootstrapped() const {
  const BootstrapStage stage = block_list_.bootstrap_stage();
  return stage == BootstrapStage::Bootstrapped || stage == BootstrapStage::PostBootstrapPrecmd;
}

void TerminalModel::init_shell(InitShellValue value) {
  // After ctrl-D the hook is dropped until a Precmd clears the flag. Returning here leaves
  // init_shell_seen_ alone, so the single announcement without a nonce is not used up.
  if (ctrl_d_sent_) return;
  const bool bootstrapped = shell_bootstrapped();
  if (!value.has_nonce && (init_shell_seen_ || bootstrapped)) {
    // Any program can print this text; only the start line's first announcement counts.
    if (ignored_init_shell_log_.admit()) {
      hooks_log().info("Ignored an InitShell hook without the session's nonce");
    }
    return;
  }
  // Set before the name is looked up, so an unsupported shell uses up that announcement as well.
  init_shell_seen_ = true;
  pending_shell_ = tty::from_name(value.shell);
  // Once the shell is bootstrapped only a message with the nonce gets this far, and it sends the
  // block list through the bootstrap again.
  if (bootstrapped) block_list_.restart_bootstrap();
  if (pending_shell_) {
    bootstrap_request_ = pending_shell_;
    send(event::InitShell{*pending_shell_});
  } else {
    hooks_log().warn("InitShell named no supported shell");
  }
}

void TerminalModel::ssh(SSHValue value) {
  if (ctrl_d_sent_) return;
  // Copied first, because the next line moves the value away.
  std::string remote_shell = value.remote_shell;
  pending_ssh_ = std::move(value);
  send(event::SSH{std::move(remote_shell)});
}

void TerminalModel::pre_interactive_ssh_session() { send(event::PreInteractiveSSHSession{}); }

void TerminalModel::bootstrapped(BootstrappedValue value) {
  if (options_.log_hook_contents) {
    hooks_log().info(
        "Bootstrapping shell with data shell={:?} shell_version={:?} histfile={:?} path={:?}",
        value.shell, value.shell_version.value_or(""), value.histfile.value_or(""),
        value.path.value_or(""));
  } else {
    hooks_log().info("Bootstrapping shell");
  }
  // The block list hears of the bootstrap before the shell is known, so its stage advances even if
  // the function returns early below.
  block_list_.bootstrapped(value);
  // Taken out even when the message names its shell, so that an old announcement cannot serve a
  // later bootstrap. It is the fallback for a name that is empty or unknown.
  const auto pending = std::exchange(pending_shell_, std::nullopt);
  std::optional<tty::Shell> shell = tty::from_name(value.shell);
  if (!shell) shell = pending;
  if (!shell) {
    hooks_log().error("Received bootstrap message but could not determine active shell");
    return;
  }
  auto alias_map =
      value.aliases ? tty::aliases(*shell, *value.aliases) : std::map<std::string, std::string>{};
  std::vector<std::string> functions;
  if (value.function_names) {
    for (std::string_view name : base::lines(*value.function_names)) functions.emplace_back(name);
  }
  // Zsh sends the names separated by spaces, the other shells by newlines.
  auto env_names = value.env_var_names
                       ? split_names(*value.env_var_names, *shell == tty::Shell::Zsh ? ' ' : '\n')
                       : std::set<std::string>{};
  HostInfo host{LocalSession{"local:user", "local:machine", value.home_dir}};
  // The SSH announcement serves one bootstrap; the next is local unless another SSH hook comes
  // first. The home directory is taken from the bootstrap message in both cases.
  if (auto ssh = std::exchange(pending_ssh_, std::nullopt)) {
    host = HostInfo{SSHSession{ssh->socket_path.string(), ssh->user, ssh->machine, value.home_dir}};
  }
  auto session = std::make_shared<Session>(
      *shell, value.shell_version, value.shell_options.value_or(std::set<std::string>{}),
      value.histfile, std::move(host), value.path, std::move(env_names), std::move(alias_map),
      std::move(functions));
  session->load_external_commands();
  std::vector<std::string> restored;
  for (const auto& block : block_list_.blocks()) {
    if (block->bootstrap_stage() == BootstrapStage::RestoreBlocks) {
      restored.push_back(block->command_grid.contents_to_string(false, std::nullopt));
    }
  }
  send(event::Bootstrapped{value.session_id, std::move(session), std::move(restored)});
}

void TerminalModel::preexec(PreexecValue value) {
  // A Preexec on the alternate screen is dropped, not held back as a BlockFinished is.
  if (alt_screen_active()) return;
  block_list_.preexec(value);
}

void TerminalModel::block_finished(BlockFinishedValue value) {
  if (alt_screen_active()) {
    // A later BlockFinished replaces the one held, so the last exit code is the one applied.
    block_finished_on_alt_screen_ = value;
    return;
  }
  block_list_.block_finished(value);
}

// The order matters: the alternate screen is left first, then the held BlockFinished gives the
// block its exit code, and only then does the block list handle the prompt.
void TerminalModel::precmd(PrecmdValue value) {
  ctrl_d_sent_ = false;
  // A full-screen program that died without leaving the alternate screen must not keep the
  // session's blocks from finishing, whichever hook finishes them.
  if (alt_screen_active()) set_alt_screen(false);
  if (auto finished = std::exchange(block_finished_on_alt_screen_, std::nullopt)) {
    block_list_.block_finished(*finished);
  }
  block_list_.precmd(std::move(value));
}

}  // namespace vorn::terminal
