#include "app/settings/keyboard/persisted_trigger.h"

#include "base/control_pictures.h"
#include "base/logging.h"
#include "ui/common/unicode_text.h"

namespace vorn::keyboard {
namespace {

// How much of a stored keystroke, and of the reason it was not read, a log record quotes.
constexpr std::size_t kQuotedKeystrokeBytes = 40;
constexpr std::size_t kQuotedErrorBytes = 120;

}  // namespace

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
      // The piece is the file's bytes: the log quotes it printable and cut, as it quotes
      // every other value from a file.
      base::logger("vorn::keyboard")
          ->warn("Unable to parse keystroke '{}', skipping: {}",
                 base::printable_excerpt(piece, kQuotedKeystrokeBytes),
                 base::printable_excerpt(keystroke.error().to_string(), kQuotedErrorBytes));
      continue;
    }
    keystrokes.push_back(std::move(*keystroke));
  }
  return keystrokes;
}

}  // namespace vorn::keyboard
