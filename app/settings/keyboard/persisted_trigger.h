#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/keystroke.h"

namespace vorn::keyboard {

// A stored keystroke sequence: each keystroke's normalized text, joined by one space.
using PersistedTrigger = std::string;

PersistedTrigger persisted_trigger(std::span<const vuvodo::Keystroke> keystrokes);

// The keystrokes of a stored trigger, split at runs of Unicode white space. A piece that does
// not parse is left out with a warning; the others keep their order.
std::vector<vuvodo::Keystroke> keystrokes_of(std::string_view trigger);

}  // namespace vorn::keyboard
