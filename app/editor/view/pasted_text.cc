#include "app/editor/view/pasted_text.h"

#include <variant>

#include "base/path.h"

namespace vorn::editor {

std::string pasted_text(const vuvodo::platform::ClipboardContent& content) {
  if (const auto* plain = std::get_if<vuvodo::platform::PlainText>(&content)) return plain->text;
  return base::shell_escaped_paths(std::get<vuvodo::platform::Paths>(content).paths);
}

}  // namespace vorn::editor
