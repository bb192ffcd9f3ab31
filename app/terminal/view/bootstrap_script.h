#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/terminal/event_loop/shell_bootstrap.h"
#include "app/terminal/model/session/shell.h"

namespace vorn::terminal {

// The integration script of a shell, compiled in; a missing one is a broken build.
std::string_view bootstrap_script(tty::Shell shell);

// What is typed to hand a shell its script. zsh and bash read it as input. fish sources it from
// a file in `directory`; when none can be written there, the script goes inline as one
// bracketed paste.
BootstrapInput bootstrap_input(tty::Shell shell, std::string_view script,
                               const std::filesystem::path& directory);

// The compiled-in script of each shell, handed over as `bootstrap_input` says.
PrepareBootstrap prepare_bootstrap(std::filesystem::path directory);

}  // namespace vorn::terminal
