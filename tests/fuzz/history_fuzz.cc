// A shell's history file, read in the format of each shell.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/terminal/model/session/shell_history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vorn::terminal::tty::Shell;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (Shell shell : {Shell::Zsh, Shell::Bash, Shell::Fish}) {
    vorn::terminal::tty::parse_history(shell, bytes);
  }
  return 0;
}
