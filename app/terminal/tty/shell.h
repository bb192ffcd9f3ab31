#pragma once

#include <fmt/format.h>

#include <string_view>

namespace vorn::terminal::tty {

// The shells the terminal supports. "No known shell" is an empty optional, never a member.
enum class Shell { Zsh, Bash, Fish };

// "zsh", "bash" or "fish": used in log lines and hook messages.
std::string_view shell_name(Shell shell);

}  // namespace vorn::terminal::tty

template <>
struct fmt::formatter<vorn::terminal::tty::Shell> : fmt::formatter<std::string_view> {
  auto format(vorn::terminal::tty::Shell shell, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::tty::shell_name(shell), ctx);
  }
};
