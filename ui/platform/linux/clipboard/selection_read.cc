#include "ui/platform/linux/clipboard/selection_read.h"

#include <fmt/format.h>
#include <poll.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

// Last: Xlib's macros clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vuvodo::linux_platform {
namespace {

using Clock = std::chrono::steady_clock;

// Takes events until one satisfies `wanted`; false once `deadline` passes first.
bool next_event(Display* display, Clock::time_point deadline,
                const std::function<bool(const XEvent&)>& wanted, XEvent& event) {
  for (;;) {
    while (XPending(display) > 0) {
      XNextEvent(display, &event);
      if (wanted(event)) return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd pfd{ConnectionNumber(display), POLLIN, 0};
    ::poll(&pfd, 1, static_cast<int>(left));
  }
}

struct Property {
  Atom type = None;
  int format = 0;
  std::string bytes;
  // More than was asked for is left.
  bool truncated = false;
};

Property take_property(Display* display, Window window, Atom property, std::size_t max_bytes,
                       bool remove) {
  Property taken;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // The length is in 32-bit units; one more than the bound tells a larger value apart.
  const long units = static_cast<long>(max_bytes / 4 + 1);
  if (XGetWindowProperty(display, window, property, 0, units, remove ? True : False,
                         AnyPropertyType, &taken.type, &taken.format, &count, &remaining,
                         &data) != Success) {
    taken.type = None;
    return taken;
  }
  if (data != nullptr) {
    if (taken.format == 8) taken.bytes.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  taken.truncated = remaining > 0 || taken.bytes.size() > max_bytes;
  return taken;
}

// How errors name the selection to the user.
std::string_view selection_user_name(std::string_view selection) {
  return selection == "PRIMARY" ? "primary selection" : "clipboard";
}

tl::unexpected<base::Error> too_large(std::string_view selection,
                                      const SelectionReadLimits& limits) {
  constexpr std::size_t kMebibyte = std::size_t{1} << 20;
  const std::string bound = limits.max_bytes % kMebibyte == 0
                                ? fmt::format("{} MiB", limits.max_bytes / kMebibyte)
                                : fmt::format("{} KiB", limits.max_bytes / 1024);
  return base::make_error(fmt::format("the {} holds more than the {} a paste may take",
                                      selection_user_name(selection), bound));
}

}  // namespace

base::Result<std::optional<std::string>> read_selection(Display* display, unsigned long window,
                                                        const char* selection_name,
                                                        const char* target_name,
                                                        const SelectionReadLimits& limits) {
  const Atom selection = XInternAtom(display, selection_name, False);
  if (XGetSelectionOwner(display, selection) == None) return std::optional<std::string>();
  const Atom target = XInternAtom(display, target_name, False);
  // A read abandoned half-way leaves its owner sending pieces to its property: each read takes
  // the next of a few names, so that those pieces are never taken for this answer.
  static std::atomic<unsigned> reads{0};
  const std::string property_name = fmt::format("VORN_CLIPBOARD_{}", reads++ % 8);
  const Atom property = XInternAtom(display, property_name.c_str(), False);
  const Atom incr = XInternAtom(display, "INCR", False);

  XDeleteProperty(display, window, property);
  XEvent event;
  XSync(display, False);
  while (XPending(display) > 0) XNextEvent(display, &event);

  XConvertSelection(display, selection, target, property, window, CurrentTime);
  XFlush(display);
  const bool answered = next_event(
      display, Clock::now() + limits.answer_timeout,
      [&](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == window;
      },
      event);
  if (!answered)
    return base::make_error(
        fmt::format("the {}'s owner did not answer in time", selection_user_name(selection_name)));
  if (event.xselection.property == None) return std::optional<std::string>();

  Property first = take_property(display, window, property, limits.max_bytes, false);
  if (first.type != incr) {
    XDeleteProperty(display, window, property);
    XFlush(display);
    if (first.truncated) return too_large(selection_name, limits);
    if (first.format != 8) return std::optional<std::string>();
    return std::optional<std::string>(std::move(first.bytes));
  }

  // Deleting the INCR marker asks for the first piece; each piece taken asks for the next, and
  // an empty one ends the transfer.
  XDeleteProperty(display, window, property);
  XFlush(display);
  std::string content;
  for (;;) {
    const bool arrived = next_event(
        display, Clock::now() + limits.answer_timeout,
        [&](const XEvent& e) {
          return e.type == PropertyNotify && e.xproperty.window == window &&
                 e.xproperty.atom == property && e.xproperty.state == PropertyNewValue;
        },
        event);
    if (!arrived)
      return base::make_error(
          fmt::format("the {}'s owner stopped sending", selection_user_name(selection_name)));
    Property piece =
        take_property(display, window, property, limits.max_bytes - content.size(), true);
    XFlush(display);
    if (piece.truncated) return too_large(selection_name, limits);
    if (piece.bytes.empty()) break;
    content += piece.bytes;
  }
  return std::optional<std::string>(std::move(content));
}

}  // namespace vuvodo::linux_platform
