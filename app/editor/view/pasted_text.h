#pragma once

#include <span>
#include <string>

#include "ui/platform/clipboard_content.h"

namespace vorn::editor {

// Paths as the shell reads them back: each one escaped, joined by single spaces. Copied and
// dropped files are inserted this way, so a file's name never becomes shell syntax.
std::string shell_escaped_paths(std::span<const std::string> paths);

// The text a paste inserts: plain text as it is, copied files as their escaped paths.
std::string pasted_text(const vuvodo::platform::ClipboardContent& content);

}  // namespace vorn::editor
