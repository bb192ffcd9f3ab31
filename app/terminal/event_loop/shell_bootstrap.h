#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/terminal/model/session/shell.h"
#include "base/owned_private_file.h"

namespace vorn::terminal {

// The fish bootstrap script waiting in a private file for the shell to source it. The file is
// removed when this goes.
using BootstrapFile = base::OwnedPrivateFile;

// What is typed to hand a shell its script, and the file it sources, if any.
struct BootstrapInput {
  std::string bytes;
  std::optional<BootstrapFile> file;
};

// Makes the bootstrap input of the shell that asked for it; called on the session's I/O thread.
using PrepareBootstrap = std::function<BootstrapInput(tty::Shell shell)>;

}  // namespace vorn::terminal
