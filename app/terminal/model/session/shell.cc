/*
 * Maps the supported shells to and from their names, to a quoting style, and to whether a leading
 * blank hides a command from history. Recognition reuses the name table, so each name is spelled
 * in one place. The switches have no default case; the return after each one answers for a value
 * outside the enumerators.
 */
#include "app/terminal/model/session/shell.h"

#include <array>

namespace vorn::terminal::tty {

std::string_view shell_name(Shell shell) {
  switch (shell) {
    case Shell::Zsh:
      return "zsh";
    case Shell::Bash:
      return "bash";
    case Shell::Fish:
      return "fish";
  }
  return "zsh";
}

std::optional<Shell> from_name(std::string_view name) {
  for (Shell shell : std::array{Shell::Zsh, Shell::Bash, Shell::Fish}) {
    const std::string_view plain = shell_name(shell);
    const std::string dashed = "-" + std::string(plain);
    // The slash ties the match to a whole path component: "/bin/zsh" is zsh, "/bin/myzsh" is not.
    const std::string suffix = "/" + std::string(plain);
    if (name == plain || name == dashed || name.ends_with(suffix)) {
      return shell;
    }
  }
  return std::nullopt;
}

base::ShellKind quoting_kind(Shell shell) {
  switch (shell) {
    case Shell::Zsh:
      return base::ShellKind::Zsh;
    case Shell::Bash:
      return base::ShellKind::Bash;
    case Shell::Fish:
      return base::ShellKind::Fish;
  }
  return base::ShellKind::Bash;
}

bool space_prefix_skips_history(Shell shell, const std::optional<std::set<std::string>>& options) {
  if (!options || options->empty()) {
    return false;
  }
  switch (shell) {
    case Shell::Zsh:
      return options->contains("histignorespace");
    case Shell::Bash:
      // The integration reports HISTCONTROL as the pseudo option "!histcontrol_<value>".
      for (const std::string& option : *options) {
        // The first option with this prefix settles the answer. The value is searched, not
        // compared, so "!histcontrol_ignoredups:ignorespace" gives true.
        if (option.size() >= 12 && option.starts_with("!histcontrol")) {
          return option.find("ignorespace") != std::string::npos ||
                 option.find("ignoreboth") != std::string::npos;
        }
      }
      return false;
    case Shell::Fish:
      return false;
  }
  return false;
}

}  // namespace vorn::terminal::tty
