#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/settings/settings.h"
#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/event_loop/event_loop.h"
#include "app/terminal/model/blocks/channel_event_listener.h"
#include "app/terminal/model/blocks/serialized_block.h"
#include "app/workspace/pane_group/shell_launcher.h"
#include "base/error.h"
#include "base/owned_private_file.h"

namespace vorn::pane_group {

// What a new session is started with.
struct SessionStart {
  // An existing directory, or none for the default one; the child changes into it itself.
  std::optional<std::filesystem::path> start_directory;
  std::optional<std::vector<terminal::SerializedBlock>> restored_blocks;
  // The size of one character cell of the terminal font.
  vuvodo::Vector2F cell;
  // Where the fish script's file goes.
  std::filesystem::path bootstrap_directory = base::runtime_or_temporary_directory();
};

// A shell on its PTY with its "PTY reader" thread, and the view's ends of its channels.
struct RunningSession {
  terminal::SharedTerminalModel model;
  std::unique_ptr<terminal::TerminalManager> manager;
  terminal::EventReceivers receivers;
  terminal::PaneSizeInfo size;
  // The PTY master, open as long as `manager` runs the session.
  int pty_fd = -1;
  terminal::tty::Shell shell = terminal::tty::Shell::Zsh;
  // The login shell is not supported and `shell` was started in its place.
  bool fell_back = false;
};

// Starts one session: the model at the initial size with the theme's palette, then the shell
// through `launcher`, then its reader thread. A PTY, shell or thread that cannot start is the
// error, with nothing left running.
base::Result<RunningSession> start_session(const settings::Settings& settings, SessionStart start,
                                           const ShellLauncher& launcher);

}  // namespace vorn::pane_group
