#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/terminal/model/session/shell.h"
#include "base/owned_private_file.h"

namespace vorn::terminal {

// The fish bootstrap script waiting in a private file for the shell to source it. The file is
// removed when this goes.
using BootstrapFile = base::OwnedPrivateFile;

// The integration script of a shell, compiled in; a missing one is a broken build.
std::string_view bootstrap_script(tty::Shell shell);

// What the terminal view types to hand a shell its script. zsh and bash read it as input.
// fish sources it from a file in `directory`; when none can be written there, the script goes
// inline as one bracketed paste.
struct BootstrapInput {
  std::string bytes;
  std::optional<BootstrapFile> file;
};
BootstrapInput bootstrap_input(tty::Shell shell, std::string_view script,
                               const std::filesystem::path& directory);

}  // namespace vorn::terminal
