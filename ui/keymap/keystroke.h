#pragma once

#include <functional>
#include <string>

namespace vuvodo {

// One key press with its modifiers.
struct Keystroke {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool cmd = false;
  bool meta = false;
  std::string key;

  friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

}  // namespace vuvodo
