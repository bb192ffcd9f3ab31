/*
 * Grabs key combinations on the X root window and passes presses that match a registration to one
 * callback. Registering turns a keystroke into a keycode and modifier mask, grabs it and, on
 * success, appends it to registrations_, the list dispatch matches events against. A null display_
 * means unavailable: registering fails and dispatch does nothing. Grab errors come back through
 * file-level variables, because an Xlib error handler takes no user data, so two grabs must not
 * overlap.
 */
#include "ui/platform/linux/hotkeys/global_hotkeys.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <string_view>
#include <utility>

#include "base/logging.h"
#include "ui/platform/linux/hotkeys/hotkey_grab.h"

namespace vuvodo::linux_platform {
namespace {

std::shared_ptr<spdlog::logger> global_hotkeys_log() {
  return base::logger("vuvodo::platform::hotkeys");
}

// Xlib reports errors of asynchronous requests through one process-wide handler; grabs are
// made on the main thread only, between two XSync calls.
Display* grabbing = nullptr;
int last_error = 0;
// Keeps the first error of the grabbing connection, as several variants of one grab may fail.
// Xlib's default handler would end the process instead of returning.
int record_error(Display* display, XErrorEvent* event) {
  if (display == grabbing && last_error == 0) {
    last_error = event->error_code;
  }
  return 0;
}

// The map has eight rows of max_keypermod keycodes, row n standing for mask bit n: Num Lock in row
// 4 gives 1 << 4 = 16, Mod2Mask. Unused slots hold 0, so a keyboard without Num Lock must skip the
// search, and its mask stays 0.
unsigned int find_num_lock_mask(Display* display) {
  KeyCode num_lock = XKeysymToKeycode(display, XK_Num_Lock);
  XModifierKeymap* map = XGetModifierMapping(display);
  unsigned int mask = 0;
  for (int modifier = 0; modifier < 8 && num_lock != 0; ++modifier) {
    for (int k = 0; k < map->max_keypermod; ++k) {
      if (map->modifiermap[modifier * map->max_keypermod + k] == num_lock) {
        mask = 1u << modifier;
      }
    }
  }
  XFreeModifiermap(map);
  return mask;
}

Keystroke without_meta(Keystroke keystroke) {
  keystroke.meta = false;
  return keystroke;
}

}  // namespace

std::unique_ptr<GlobalHotkeys> GlobalHotkeys::open(
    const char* display_name, base::UniqueFunction<void(const Keystroke&)> on_pressed) {
  const char* session = std::getenv("XDG_SESSION_TYPE");
  // Decided before connecting, since a Wayland session often runs an X server too and XOpenDisplay
  // could succeed there.
  if (session != nullptr && std::string_view(session) == "wayland") {
    return std::unique_ptr<GlobalHotkeys>(new GlobalHotkeys(
        nullptr, "Wayland offers no global key grabs", std::move(on_pressed)));
  }
  Display* display = XOpenDisplay(display_name);
  std::string unavailable = display == nullptr ? "no X display to grab keys on" : "";
  return std::unique_ptr<GlobalHotkeys>(
      new GlobalHotkeys(display, std::move(unavailable), std::move(on_pressed)));
}

GlobalHotkeys::GlobalHotkeys(Display* display, std::string unavailable,
                             base::UniqueFunction<void(const Keystroke&)> on_pressed)
    : display_(display), unavailable_(std::move(unavailable)), on_pressed_(std::move(on_pressed)) {
  if (display_ != nullptr) {
    num_lock_mask_ = find_num_lock_mask(display_);
  }
}

GlobalHotkeys::~GlobalHotkeys() {
  if (display_ != nullptr) {
    XCloseDisplay(display_);
  }
}

int GlobalHotkeys::grab(const Registration& registration) {
  // Errors of earlier requests arrive here, under the previous handler, and are not counted
  // against this grab.
  XSync(display_, False);
  grabbing = display_;
  last_error = 0;
  auto* previous = XSetErrorHandler(&record_error);
  Window root = DefaultRootWindow(display_);
  // A passive grab matches the exact modifier state. For Super+Shift (0x41) with Num Lock on 0x10
  // the four states are 0x41, 0x43, 0x51 and 0x53.
  for (unsigned int locks : {0u, unsigned{LockMask}, num_lock_mask_, LockMask | num_lock_mask_}) {
    XGrabKey(display_, static_cast<int>(registration.keycode), registration.modifiers | locks,
             root, True, GrabModeAsync, GrabModeAsync);
  }
  // XGrabKey only queues its request; this round trip brings the errors back while record_error is
  // still installed.
  XSync(display_, False);
  XSetErrorHandler(previous);
  grabbing = nullptr;
  return last_error;
}

void GlobalHotkeys::ungrab(const Registration& registration) {
  Window root = DefaultRootWindow(display_);
  for (unsigned int locks : {0u, unsigned{LockMask}, num_lock_mask_, LockMask | num_lock_mask_}) {
    XUngrabKey(display_, static_cast<int>(registration.keycode), registration.modifiers | locks,
               root);
  }
  XSync(display_, False);
}

base::Result<void> GlobalHotkeys::register_shortcut(Keystroke keystroke) {
  // unregister_shortcut drops meta as well, so the stored keystroke and the one looked up later
  // compare equal.
  keystroke = without_meta(std::move(keystroke));
  if (display_ == nullptr) {
    global_hotkeys_log()->warn("global hotkey {} is unavailable: {}", keystroke.normalized(),
                               unavailable_);
    return base::make_error("global hotkeys are unavailable: " + unavailable_);
  }
  std::optional<unsigned long> keysym = keysym_for_key(keystroke);
  // A key name without a keysym and a keysym no key produces both end as keycode 0, so one check
  // covers both.
  KeyCode keycode = keysym ? XKeysymToKeycode(display_, *keysym) : 0;
  if (keycode == 0) {
    global_hotkeys_log()->warn("global hotkey {}: no key on this keyboard", keystroke.normalized());
    return base::make_error("no key on this keyboard for " + keystroke.normalized());
  }
  Registration registration{keystroke, keycode, modifier_mask(keystroke)};
  if (int error = grab(registration); error != 0) {
    // Drop the variants that did go through, so the combination is not half ours.
    ungrab(registration);
    std::string why = error == BadAccess ? "BadAccess: another application holds it"
                                         : "X error " + std::to_string(error);
    global_hotkeys_log()->error("global hotkey {} not registered ({})", keystroke.normalized(),
                                why);
    return base::make_error("global hotkey " + keystroke.normalized() + " not registered: " + why);
  }
  global_hotkeys_log()->info("global hotkey {} registered", keystroke.normalized());
  registrations_.push_back(std::move(registration));
  return {};
}

void GlobalHotkeys::unregister_shortcut(Keystroke keystroke) {
  keystroke = without_meta(std::move(keystroke));
  for (auto it = registrations_.begin(); it != registrations_.end(); ++it) {
    if (it->keystroke == keystroke) {
      // Taken out of the list before the search below, or the entry would find itself and the grab
      // would stay.
      Registration removed = std::move(*it);
      registrations_.erase(it);
      // Another registration of the same combination keeps the grab.
      bool still_held = false;
      for (const Registration& other : registrations_) {
        still_held |= other.keycode == removed.keycode && other.modifiers == removed.modifiers;
      }
      if (!still_held) {
        ungrab(removed);
      }
      return;
    }
  }
}

int GlobalHotkeys::descriptor() const {
  return display_ != nullptr ? ConnectionNumber(display_) : -1;
}

void GlobalHotkeys::dispatch() {
  if (display_ == nullptr) {
    return;
  }
  // Leaves out the lock bits: Super+Shift under Caps Lock arrives as 0x43 and is compared as 0x41,
  // the mask stored at registration.
  constexpr unsigned int kRelevant = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != KeyPress) {
      continue;
    }
    unsigned int modifiers = event.xkey.state & kRelevant;
    for (const Registration& registration : registrations_) {
      if (registration.keycode == event.xkey.keycode && registration.modifiers == modifiers) {
        // A copy: the handler may unregister this very hotkey.
        Keystroke pressed = registration.keystroke;
        on_pressed_(pressed);
        // Required for more than speed: the handler may have changed registrations_, which would
        // invalidate this loop's iterator. It also limits a combination registered twice to one
        // call per press.
        break;
      }
    }
  }
}

}  // namespace vuvodo::linux_platform
