#pragma once

#include <termios.h>

#include <chrono>

namespace vorn::terminal {

// How often a running command's line discipline is looked at for a password prompt.
inline constexpr std::chrono::seconds PASSWORD_PROMPT_NOTIFICATION_POLL_INTERVAL{1};

// A program reading a password keeps the line discipline's line editing on and its echo off;
// a full-screen program turns both off.
inline bool is_password_prompt(tcflag_t local_modes) {
  return (local_modes & ICANON) != 0 && (local_modes & ECHO) == 0;
}

// Whether the PTY whose master is `pty_fd` reads a password now; false when its attributes
// cannot be read.
inline bool pty_reads_password(int pty_fd) {
  termios attributes{};
  if (pty_fd < 0 || tcgetattr(pty_fd, &attributes) != 0) return false;
  return is_password_prompt(attributes.c_lflag);
}

}  // namespace vorn::terminal
