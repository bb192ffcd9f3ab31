/*
 * Maps each supported shell to its lower-case name, with "zsh" for any other value.
 */
#include "app/terminal/tty/shell.h"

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

}  // namespace vorn::terminal::tty
