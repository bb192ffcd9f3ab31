/*
 * Marks an X11 window sticky in two ways: in the window's own state property, then by a client
 * message to the root window.
 */
#include "ui/platform/linux/window/sticky_panel.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vuvodo::linux_platform {

void make_sticky(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // On another backend, such as Wayland, the x11 members read below would not be valid.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  ::Display* display = info.info.x11.display;
  ::Window xid = info.info.x11.window;
  Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  Atom sticky = XInternAtom(display, "_NET_WM_STATE_STICKY", False);
  // Appending keeps states already listed, which a replace would drop.
  XChangeProperty(display, xid, state, XA_ATOM, 32, PropModeAppend,
                  reinterpret_cast<unsigned char*>(&sticky), 1);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = xid;
  request.xclient.message_type = state;
  request.xclient.format = 32;
  request.xclient.data.l[0] = 1;  // _NET_WM_STATE_ADD
  request.xclient.data.l[1] = static_cast<long>(sticky);
  request.xclient.data.l[3] = 1;  // from a normal application
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
  // Xlib buffers requests, so without this both could wait for a later call.
  XFlush(display);
}

}  // namespace vuvodo::linux_platform
