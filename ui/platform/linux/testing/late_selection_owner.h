#pragma once

// Include last: Xlib's macros would rename what comes after it.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vuvodo::linux_platform::testing {

// Another client that owns a selection ("CLIPBOARD" or "PRIMARY") with `text` and answers the
// first request for it only `delay` after it came, as a busy application does; later requests
// are answered at once. Text targets get the text; any other target is refused.
class LateSelectionOwner {
 public:
  LateSelectionOwner(const std::string& display, std::string text, std::chrono::milliseconds delay,
                     const char* selection = "CLIPBOARD")
      : text_(std::move(text)), delay_(delay), display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    selection_ = XInternAtom(display_, selection, False);
    utf8_ = XInternAtom(display_, "UTF8_STRING", False);
    XSetSelectionOwner(display_, selection_, window_, CurrentTime);
    XSync(display_, False);
    owns_ = XGetSelectionOwner(display_, selection_) == window_;
    thread_ = std::thread([this] { serve(); });
  }
  ~LateSelectionOwner() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  LateSelectionOwner(const LateSelectionOwner&) = delete;
  LateSelectionOwner& operator=(const LateSelectionOwner&) = delete;

  bool owns() const { return owns_; }
  // Whether a reader has asked for the selection yet.
  bool asked() const { return asked_; }

 private:
  void serve() {
    while (!stop_) {
      if (XPending(display_) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != SelectionRequest) continue;
      if (!asked_) {
        asked_ = true;
        const auto answer_at = std::chrono::steady_clock::now() + delay_;
        while (!stop_ && std::chrono::steady_clock::now() < answer_at) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      }
      answer(event.xselectionrequest);
    }
  }

  void answer(const XSelectionRequestEvent& request) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    if (request.target == utf8_ || request.target == XA_STRING) {
      XChangeProperty(display_, request.requestor, request.property, request.target, 8,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(text_.data()),
                      static_cast<int>(text_.size()));
      reply.xselection.property = request.property;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
    XFlush(display_);
  }

  std::string text_;
  std::chrono::milliseconds delay_;
  Display* display_ = nullptr;
  Window window_ = 0;
  Atom selection_ = 0;
  Atom utf8_ = 0;
  bool owns_ = false;
  std::atomic<bool> asked_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vuvodo::linux_platform::testing
