#include "ui/platform/linux/clipboard/clipboard.h"

#include <SDL.h>
#include <poll.h>

#include <chrono>
#include <string>

#include "base/logging.h"
#include "ui/platform/linux/clipboard/uri_list.h"

// Last: Xlib's macros clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vuvodo::linux_platform {
namespace {

std::shared_ptr<spdlog::logger> clipboard_log() {
  return base::logger("vuvodo::platform::clipboard");
}

// A file list is a few kilobytes; the bound keeps a hostile owner from filling memory.
constexpr long kMaxListBytes = 4 * 1024 * 1024;
constexpr auto kAnswerTimeout = std::chrono::milliseconds(1000);

}  // namespace

Clipboard::Clipboard(const char* display_name) : display_(XOpenDisplay(display_name)) {
  if (display_ == nullptr) {
    clipboard_log()->warn("no X display: copied files paste as text only");
    return;
  }
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
}

Clipboard::~Clipboard() {
  if (display_ != nullptr) {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
}

void Clipboard::write(std::string_view text) {
  std::lock_guard lock(mutex_);
  std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0) {
    clipboard_log()->error("cannot write the clipboard: {}", SDL_GetError());
  }
}

platform::ClipboardContent Clipboard::read() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> paths = paths_from_uri_list(read_uri_list());
  if (!paths.empty()) {
    return platform::Paths{std::move(paths)};
  }
  char* text = SDL_GetClipboardText();
  platform::PlainText content{text != nullptr ? text : ""};
  SDL_free(text);
  return content;
}

std::string Clipboard::read_uri_list() {
  if (display_ == nullptr) {
    return {};
  }
  Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
  if (XGetSelectionOwner(display_, clipboard) == None) {
    return {};
  }
  Atom uri_list = XInternAtom(display_, "text/uri-list", False);
  Atom property = XInternAtom(display_, "VORN_CLIPBOARD", False);
  XConvertSelection(display_, clipboard, uri_list, property, window_, CurrentTime);
  XFlush(display_);

  auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
  XEvent event;
  bool answered = false;
  while (!answered && std::chrono::steady_clock::now() < deadline) {
    while (!answered && XPending(display_) > 0) {
      XNextEvent(display_, &event);
      answered = event.type == SelectionNotify && event.xselection.requestor == window_;
    }
    if (!answered) {
      // The owner may be our own window: SDL answers while its events are pumped.
      SDL_PumpEvents();
      pollfd pfd{ConnectionNumber(display_), POLLIN, 0};
      ::poll(&pfd, 1, 5);
    }
  }
  if (!answered) {
    clipboard_log()->warn("the clipboard's owner did not answer in time");
    return {};
  }
  if (event.xselection.property == None) {
    return {};
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display_, window_, property, 0, kMaxListBytes / 4, True, AnyPropertyType,
                     &type, &format, &count, &remaining, &data);
  std::string list;
  if (type == XInternAtom(display_, "INCR", False)) {
    clipboard_log()->warn("the copied file list is too large to read");
  } else if (data != nullptr && format == 8 && remaining == 0) {
    list.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return list;
}

}  // namespace vuvodo::linux_platform
