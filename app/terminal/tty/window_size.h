#pragma once

#include <sys/ioctl.h>

#include <cstdint>

namespace vorn::terminal::tty {

// The size of a session's text area as the renderer measures it.
struct PtySize {
  std::uint32_t rows = 0;
  std::uint32_t columns = 0;
  float pixel_width = 0;
  float pixel_height = 0;
};

// The fewest rows and columns a pty is given, however small its pane: shells fail in less (bash
// 5.2 with an empty prompt dies of SIGFPE at 1 x 2). A smaller pane shows the top left.
inline constexpr std::uint32_t kPtyMinimumRows = 4;
inline constexpr std::uint32_t kPtyMinimumColumns = 20;

// The kernel's form: rows and columns truncated to 16 bits and raised to the minimum, pixels
// saturated to 0..65535.
struct winsize window_size(const PtySize& size);

}  // namespace vorn::terminal::tty
