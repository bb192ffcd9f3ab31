/*
 * Gives a shell session's number a type of its own, so that a bare integer does not pass for one,
 * and makes it usable as an unordered container key and as a fmt argument.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>

namespace vorn::terminal {

// The number the shell integration gives one shell session.
struct SessionId {
  uint64_t value = 0;

  friend bool operator==(const SessionId&, const SessionId&) = default;
};

}  // namespace vorn::terminal

template <>
struct std::hash<vorn::terminal::SessionId> {
  // Covers the one field that == compares.
  size_t operator()(const vorn::terminal::SessionId& id) const noexcept {
    return std::hash<uint64_t>()(id.value);
  }
};

template <>
struct fmt::formatter<vorn::terminal::SessionId> : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::SessionId& id, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "SessionId({})", id.value);
  }
};
