#include "ui/platform/linux/window/screen_part_copy.h"

#include <epoxy/glx.h>

namespace vuvodo::linux_platform {

std::optional<ScreenPartCopy> ScreenPartCopy::for_current_surface() {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (display == nullptr || drawable == 0) return std::nullopt;
  if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) {
    return std::nullopt;
  }
  return ScreenPartCopy(display, drawable);
}

void ScreenPartCopy::copy(std::span<const ScissorRect> parts, int32_t height) const {
  auto* display = static_cast<Display*>(display_);
  for (const ScissorRect& part : parts) {
    // GLX counts rows from the bottom.
    glXCopySubBufferMESA(display, drawable_, static_cast<int>(part.x),
                         static_cast<int>(height - static_cast<int64_t>(part.y + part.height)),
                         static_cast<int>(part.width), static_cast<int>(part.height));
  }
}

}  // namespace vuvodo::linux_platform
