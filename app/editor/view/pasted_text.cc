/*
 * Turns clipboard content into the text to insert, quoting file paths for the shell but leaving
 * plain text alone.
 */
#include "app/editor/view/pasted_text.h"

#include <variant>

namespace vorn::editor {

std::string pasted_text(const vuvodo::platform::ClipboardContent& content, base::ShellKind shell) {
  if (const auto* plain = std::get_if<vuvodo::platform::PlainText>(&content)) return plain->text;
  return base::WordQuoting{shell}.words(std::get<vuvodo::platform::Paths>(content).paths);
}

}  // namespace vorn::editor
