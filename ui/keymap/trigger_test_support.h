#pragma once

// For the keymap tests: keystrokes and triggers written as the binding files write them.

#include <string_view>

#include "ui/common/keystroke.h"
#include "ui/keymap/trigger.h"

namespace vuvodo::testing {

// A keystroke from a text known to parse.
inline Keystroke key(std::string_view text) { return *Keystroke::parse(text); }

inline Trigger keys(std::string_view text) {
  return Trigger{Trigger::Keystrokes{*parse_keystrokes(text)}};
}

}  // namespace vuvodo::testing
