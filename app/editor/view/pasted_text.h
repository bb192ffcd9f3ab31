#pragma once

#include <string>

#include "base/shell_quote.h"
#include "ui/platform/clipboard_content.h"

namespace vorn::editor {

// The text a paste inserts: plain text as it is, copied files as their paths, each one word of
// `shell`.
std::string pasted_text(const vuvodo::platform::ClipboardContent& content, base::ShellKind shell);

}  // namespace vorn::editor
