/*
 * Picks a shell's script and turns it into the bytes to type, together with the temporary file
 * that must outlive the typing, if there is one.
 */
#include "app/terminal/view/bootstrap_script.h"

#include "app/config/assets/assets.h"
#include "app/terminal/model/grid/terminal_mode.h"
#include "app/terminal/view/shell_input_bytes.h"
#include "base/fatal.h"
#include "base/shell_quote.h"

namespace vorn::terminal {

std::string_view bootstrap_script(tty::Shell shell) {
  const std::string path = fmt::format("bootstrap/{}.sh", tty::shell_name(shell));
  auto script = Assets::get(path);
  if (!script) base::fatal("failed to retrieve " + path + " from assets");
  return *script;
}

BootstrapInput bootstrap_input(tty::Shell shell, std::string_view script,
                               const std::filesystem::path& directory) {
  if (shell != tty::Shell::Fish) return {std::string(script), std::nullopt};
  auto file = BootstrapFile::create(directory, ".tmp", script);
  if (file) {
    // The path is read before the file is moved into the result. The leading space keeps the line
    // out of fish's history.
    std::string bytes =
        " source " + base::WordQuoting{base::ShellKind::Fish}.word(file->path().string()) + "\n";
    return {std::move(bytes), std::move(*file)};
  }
  // The final newline stays outside the paste, so it submits the pasted script.
  return {" " + paste_bytes(script, term_mode::kBracketedPaste) + "\n", std::nullopt};
}

PrepareBootstrap prepare_bootstrap(std::filesystem::path directory) {
  // The closure owns its copy of the directory, since it runs after this call.
  return [directory = std::move(directory)](tty::Shell shell) {
    return bootstrap_input(shell, bootstrap_script(shell), directory);
  };
}

}  // namespace vorn::terminal
