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

// The kernel's form: rows and columns truncated to 16 bits, pixels saturated to 0..65535.
struct winsize window_size(const PtySize& size);

}  // namespace vorn::terminal::tty
