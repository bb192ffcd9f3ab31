#pragma once

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/shell_quote.h"

namespace vorn::terminal::tty {

// The shells the terminal supports. "No known shell" is an empty optional, never a member.
enum class Shell { Zsh, Bash, Fish };

// "zsh", "bash" or "fish": used in log lines and hook messages.
std::string_view shell_name(Shell shell);

// Recognises a shell from a program name or path, byte for byte: "zsh", "-zsh" (a login
// shell's argument zero) or anything ending in "/zsh", and the same for bash and fish.
std::optional<Shell> from_name(std::string_view name);

// How the words that Vorn writes into this shell's command lines are quoted.
base::ShellKind quoting_kind(Shell shell);

// Whether the shell keeps a command typed with a leading blank out of its history, given the
// options its integration reported.
bool space_prefix_skips_history(Shell shell, const std::optional<std::set<std::string>>& options);

}  // namespace vorn::terminal::tty

template <>
struct fmt::formatter<vorn::terminal::tty::Shell> : fmt::formatter<std::string_view> {
  auto format(vorn::terminal::tty::Shell shell, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::tty::shell_name(shell), ctx);
  }
};
