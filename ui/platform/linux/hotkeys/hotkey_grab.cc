/*
 * Translates a keystroke into X terms: its key name into a keysym, its modifier flags into a mask,
 * and both into the four grabs that cover the lock keys. The functions hold no connection, so they
 * can be called without an X server; the caller supplies the Num Lock mask.
 */
#include "ui/platform/linux/hotkeys/hotkey_grab.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <string_view>
#include <unordered_map>

#include "base/utf8.h"

namespace vuvodo::linux_platform {
namespace {

// Built on first use and never freed, so it stays valid during static destruction.
const std::unordered_map<std::string_view, unsigned long>& special_keysyms() {
  static const auto* keysyms = new std::unordered_map<std::string_view, unsigned long>{
      {"up", XK_Up},           {"down", XK_Down},         {"left", XK_Left},
      {"right", XK_Right},     {"home", XK_Home},         {"end", XK_End},
      {"pageup", XK_Prior},    {"pagedown", XK_Next},     {"enter", XK_Return},
      {"numpadenter", XK_KP_Enter}, {"tab", XK_Tab},      {"insert", XK_Insert},
      {"escape", XK_Escape},   {"backspace", XK_BackSpace}, {"delete", XK_Delete},
  };
  return *keysyms;
}

}  // namespace

// Tries named keys, then function keys, then a single character. "f" alone is too short for the
// second step and counts as a letter.
std::optional<unsigned long> keysym_for_key(const Keystroke& keystroke) {
  const std::string& key = keystroke.key;
  if (auto special = special_keysyms().find(key); special != special_keysyms().end()) {
    return special->second;
  }
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f') {
    int number = 0;
    for (char c : std::string_view(key).substr(1)) {
      if (c < '0' || c > '9') {
        return std::nullopt;
      }
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 20) {
      // For "f12" number is 12, giving XK_F1 + 11, which is XK_F12; "f0" and "f21" are refused.
      return XK_F1 + static_cast<unsigned long>(number - 1);
    }
    return std::nullopt;
  }
  // One character: a single, whole UTF-8 sequence.
  if (key.empty() || base::utf8_sequence_length(key, 0) != key.size()) {
    return std::nullopt;
  }
  // Indexed by sequence length, each mask keeps the payload bits of the lead byte.
  static constexpr unsigned char kLeadMasks[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
  char32_t c = static_cast<unsigned char>(key[0]) & kLeadMasks[key.size()];
  for (size_t i = 1; i < key.size(); ++i) {
    // U+0436 is the bytes d0 b6: 0x10 from the lead, shifted to 0x400, then 0x36 added gives
    // 0x436.
    c = (c << 6) | (static_cast<unsigned char>(key[i]) & 0x3f);
  }
  // Letters grab their lower-case key; shift is a modifier of its own.
  if (c >= 'A' && c <= 'Z') {
    c = c - 'A' + 'a';
  }
  // Latin-1 keysyms are the code points; the rest of Unicode sits at 0x01000000 + code point.
  if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff)) {
    return c;
  }
  return 0x01000000UL + c;
}

unsigned int modifier_mask(const Keystroke& keystroke) {
  unsigned int mask = 0;
  if (keystroke.ctrl) mask |= ControlMask;
  if (keystroke.alt) mask |= Mod1Mask;
  if (keystroke.shift) mask |= ShiftMask;
  if (keystroke.cmd) mask |= Mod4Mask;
  return mask;
}

std::vector<HotkeyGrab> hotkey_grabs(const Keystroke& keystroke, unsigned int num_lock_mask) {
  std::optional<unsigned long> keysym = keysym_for_key(keystroke);
  if (!keysym) {
    return {};
  }
  unsigned int base = modifier_mask(keystroke);
  // With a Num Lock mask of 0 there are still four entries, the last two repeating the first two.
  return {{*keysym, base},
          {*keysym, base | LockMask},
          {*keysym, base | num_lock_mask},
          {*keysym, base | LockMask | num_lock_mask}};
}

}  // namespace vuvodo::linux_platform
