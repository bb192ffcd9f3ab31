/*
 * Merges a minimum size into the X11 window's existing size hints, or hands it to SDL when the
 * window is not an X11 one.
 */
#include "ui/platform/linux/window/minimum_size_hint.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vuvodo::linux_platform {

void set_minimum_size_hint(SDL_Window* window, Vector2I minimum) {
  SDL_SysWMinfo info;
  // SDL checks this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    SDL_SetWindowMinimumSize(window, minimum.x, minimum.y);
    return;
  }
  ::Display* display = info.info.x11.display;
  ::Window xid = info.info.x11.window;
  XSizeHints* hints = XAllocSizeHints();
  if (hints == nullptr) return;
  long supplied = 0;
  // The write below replaces the whole property, so hints already set are read first to survive
  // it.
  XGetWMNormalHints(display, xid, hints, &supplied);
  hints->flags |= PMinSize;
  hints->min_width = minimum.x;
  hints->min_height = minimum.y;
  XSetWMNormalHints(display, xid, hints);
  XFree(hints);
  XFlush(display);
}

}  // namespace vuvodo::linux_platform
