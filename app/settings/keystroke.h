#pragma once

#include <string>

namespace vorn::settings {

// The hotkey-window keystroke as settings store it; same members, in the same order, as the
// framework keymap's keystroke, which replaces it once both are in one tree.
struct Keystroke {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool cmd = false;
  bool meta = false;
  std::string key;

  friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

}  // namespace vorn::settings
