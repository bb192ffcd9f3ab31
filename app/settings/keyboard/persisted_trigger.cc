#include "app/settings/keyboard/persisted_trigger.h"

#include "base/logging.h"
#include "ui/common/unicode_text.h"

namespace vorn::keyboard {

PersistedTrigger persisted_trigger(std::span<const vuvodo::Keystroke> keystrokes) {
  PersistedTrigger text;
  for (const vuvodo::Keystroke& keystroke : keystrokes) {
    if (!text.empty()) {
      text += ' ';
    }
    text += keystroke.normalized();
  }
  return text;
}

std::vector<vuvodo::Keystroke> keystrokes_of(std::string_view trigger) {
  std::vector<vuvodo::Keystroke> keystrokes;
  for (std::string_view piece : vuvodo::split_at_white_space(trigger)) {
    base::Result<vuvodo::Keystroke> keystroke = vuvodo::Keystroke::parse(piece);
    if (!keystroke) {
      base::logger("vorn::keyboard")
          ->warn("Unable to parse keystroke '{}', skipping: {}", piece,
                 keystroke.error().to_string());
      continue;
    }
    keystrokes.push_back(std::move(*keystroke));
  }
  return keystrokes;
}

}  // namespace vorn::keyboard
