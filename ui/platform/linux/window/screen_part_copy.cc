#include "ui/platform/linux/window/screen_part_copy.h"

#include <epoxy/glx.h>
// After Xlib; the protocol header first, for its types.
#include <X11/Xproto.h>
#include <X11/extensions/shmproto.h>

namespace vuvodo::linux_platform {
namespace {

int shm_request_code = 0;
XErrorHandler handler_before = nullptr;
uint64_t refused_copies = 0;

// The GL driver sizes its back buffer from the server, which may have resized the window before
// the window learns of it: a part placed by the old height can then reach outside the buffer, and
// the server refuses the copy. Xlib's own handler would end the program over a frame the resize
// redraws anyway; such refusals are counted, everything else goes to the handler before.
int on_x_error(Display* display, XErrorEvent* error) {
  if (error->request_code == shm_request_code && error->minor_code == X_ShmPutImage) {
    ++refused_copies;
    return 0;
  }
  return handler_before != nullptr ? handler_before(display, error) : 0;
}

// Again for each window: SDL puts back the handler it found when it shuts down, and starts its
// own over again.
void count_refused_copies(Display* display) {
  int first_event = 0;
  int first_error = 0;
  if (XQueryExtension(display, "MIT-SHM", &shm_request_code, &first_event, &first_error) == 0) {
    return;
  }
  XErrorHandler current = XSetErrorHandler(&on_x_error);
  if (current != &on_x_error) handler_before = current;
}

}  // namespace

std::optional<ScreenPartCopy> ScreenPartCopy::for_current_surface() {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (display == nullptr || drawable == 0) return std::nullopt;
  if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) {
    return std::nullopt;
  }
  count_refused_copies(display);
  return ScreenPartCopy(display, drawable);
}

uint64_t ScreenPartCopy::refused() { return refused_copies; }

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
