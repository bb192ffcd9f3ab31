#pragma once

#include <string_view>

#include <fmt/format.h>

namespace vorn::terminal {

// The shells the terminal supports. "No known shell" is an empty optional, never a member.
enum class Shell { Zsh, Bash, Fish };

// "zsh", "bash" or "fish": used in log lines and hook messages.
std::string_view shell_name(Shell shell);

}  // namespace vorn::terminal

template <>
struct fmt::formatter<vorn::terminal::Shell> : fmt::formatter<std::string_view> {
  auto format(vorn::terminal::Shell shell, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::shell_name(shell), ctx);
  }
};
