/*
 * Unwraps the raw X event inside an SDL window-manager event, which SDL queues only once
 * SDL_EventState enables that type.
 */
#include "ui/platform/linux/app/x11_press_time.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace vuvodo::linux_platform {

std::optional<uint32_t> x11_button_press_time(const SDL_Event& event) {
  // SDL_Event is a union: syswm means something only after the type check.
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  const XEvent& x = event.syswm.msg->msg.x11.event;
  // Buttons 4 to 7 are the wheel's notches.
  if (x.type != ButtonPress || (x.xbutton.button >= 4 && x.xbutton.button <= 7)) {
    return std::nullopt;
  }
  return static_cast<uint32_t>(x.xbutton.time);
}

}  // namespace vuvodo::linux_platform
