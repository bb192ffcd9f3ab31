#include "app/editor/view/pasted_text.h"

#include <variant>

#include "app/util/path.h"

namespace vorn::editor {

std::string shell_escaped_paths(std::span<const std::string> paths) {
  std::string text;
  for (const std::string& path : paths) {
    if (!text.empty()) text += ' ';
    text += util::escape(path);
  }
  return text;
}

std::string pasted_text(const vuvodo::platform::ClipboardContent& content) {
  if (const auto* plain = std::get_if<vuvodo::platform::PlainText>(&content)) return plain->text;
  return shell_escaped_paths(std::get<vuvodo::platform::Paths>(content).paths);
}

}  // namespace vorn::editor
