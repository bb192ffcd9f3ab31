/*
 * Builds a session in dependency order: the model, the shell on its PTY, the event loop that joins
 * the two, and last the manager that runs the loop on its reader thread. The model and the loop
 * are given the same listener, whose receivers go to the caller. Until the final return, locals
 * own what has been built, so an early error return releases it.
 */
#include "app/workspace/pane_group/session_start.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "app/terminal/model/session/palette.h"
#include "app/terminal/view/block_padding.h"
#include "app/terminal/view/bootstrap_script.h"
#include "app/workspace/pane_group/initial_pane_size.h"
#include "app/workspace/pane_group/timer_thread_scheduler.h"

namespace vorn::pane_group {
namespace {

constexpr std::size_t kScrollbackLines = 10'000;
constexpr float kBuiltinPromptHeight = 0.9f;

// An unset variable means no override; one that is set but empty still gives an empty path.
std::optional<std::string> shell_override() {
  const char* path = std::getenv("VORN_SHELL_PATH");
  return path != nullptr ? std::optional<std::string>(path) : std::nullopt;
}

}  // namespace

base::Result<RunningSession> start_session(const settings::Settings& settings, SessionStart start,
                                           const ShellLauncher& launcher) {
  const terminal::PaneSizeInfo size = initial_pane_size(start.cell);
  auto [listener, receivers] = terminal::make_channel_event_listener();
  std::optional<std::string> directory;
  if (start.start_directory) directory = start.start_directory->string();
  auto model = std::make_shared<base::FairMutex<terminal::TerminalModel>>(
      std::in_place, start.restored_blocks,
      terminal::BlockSize{size, kScrollbackLines, terminal::block_padding(settings.spacing_metrics),
                          kBuiltinPromptHeight},
      terminal::Colors::from(settings.theme), listener, TimerThreadScheduler::shared(),
      /*show_bootstrap_block=*/settings.debug_mode, settings.honor_ps1, directory);

  terminal::tty::SessionShellOptions options;
  // The PTY starts at the model's own size, so the shell and the model agree on lines and columns
  // from the first output.
  options.size = {static_cast<uint32_t>(size.lines), static_cast<uint32_t>(size.columns),
                  size.width, size.height};
  options.shell_override = shell_override();
  options.working_directory = directory;
  options.ssh_wrapper = settings.ssh_wrapper;
  options.debug_mode = settings.debug_mode;
  auto shell = launcher.launch(options);
  if (!shell) return tl::make_unexpected(shell.error());

  // Read now because the PTY is moved into the loop below; the plain number does not own the
  // descriptor.
  const int pty_fd = shell->started.pty.master_fd();
  terminal::EventLoopOptions loop_options;
  loop_options.hook_nonce = shell->started.hook_nonce;
  loop_options.nonce_pipe = std::move(shell->started.nonce_pipe);
  loop_options.bootstrap = terminal::prepare_bootstrap(std::move(start.bootstrap_directory));
  auto loop = std::make_unique<terminal::EventLoop>(std::move(shell->started.pty), model, listener,
                                                    std::move(loop_options));
  std::unique_ptr<terminal::TerminalManager> manager;
  try {
    // `std::thread` reports a failed start as `std::system_error`, which becomes an error result
    // here; other exceptions pass through.
    manager = std::make_unique<terminal::TerminalManager>(std::move(loop));
  } catch (const std::system_error& error) {
    // The loop went with the failed thread, and with it the PTY and its shell.
    return base::make_error(std::string("Could not start the PTY reader thread: ") + error.what());
  }
  // Only `pty` and `nonce_pipe` were moved out of the launch result, so its `shell` and
  // `fell_back` are still valid here.
  return RunningSession{std::move(model), std::move(manager), std::move(receivers), size,
                        pty_fd,           shell->shell,       shell->fell_back};
}

}  // namespace vorn::pane_group
