#pragma once

#include <optional>
#include <vector>

#include "ui/keymap/keystroke.h"

namespace vuvodo::linux_platform {

// One passive grab: a keysym and the exact modifier state it fires on.
struct HotkeyGrab {
  unsigned long keysym;
  unsigned int modifiers;
  friend bool operator==(const HotkeyGrab&, const HotkeyGrab&) = default;
};

// The keysym of a keystroke's key name; absent for a name X has no key for.
std::optional<unsigned long> keysym_for_key(const Keystroke& keystroke);

// The X modifier mask of the keystroke: cmd is Super (Mod4), alt is Mod1; meta has no key of
// its own and is dropped.
unsigned int modifier_mask(const Keystroke& keystroke);

// The grabs that make one keystroke fire whatever the state of Caps Lock and Num Lock: with
// and without each of them. Empty for a key X has no keysym for.
std::vector<HotkeyGrab> hotkey_grabs(const Keystroke& keystroke, unsigned int num_lock_mask);

}  // namespace vuvodo::linux_platform
