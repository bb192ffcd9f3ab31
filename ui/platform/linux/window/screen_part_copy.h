#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/platform/linux/renderer/frame_records.h"

namespace vuvodo::linux_platform {

// Brings a window's screen up to date from parts of its back buffer without a swap, where the GL
// driver can copy a part (GLX_MESA_copy_sub_buffer, which Mesa's software drivers have): the
// frame of a keystroke then sends a few cells to the display server, not the whole window.
class ScreenPartCopy {
 public:
  // For the window whose GL surface is current; none where SDL drives GL through anything but
  // GLX or the driver cannot copy a part.
  static std::optional<ScreenPartCopy> for_current_surface();

  // Copies `parts` (rows from the top) of the back buffer, `height` rows high, to the screen.
  void copy(std::span<const ScissorRect> parts, int32_t height) const;

  // How many copies the X server has refused so far, in any window: a copy made while the
  // server had resized the window behind its back. The screen then lacks those parts.
  static uint64_t refused();

 private:
  ScreenPartCopy(void* display, unsigned long drawable) : display_(display), drawable_(drawable) {}

  // The GLX display and drawable, kept opaque so that no X11 header leaks to includers.
  void* display_;
  unsigned long drawable_;
};

}  // namespace vuvodo::linux_platform
