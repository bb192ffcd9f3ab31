#pragma once

#include <string>

#include "ui/platform/clipboard_content.h"

namespace vorn::editor {

// The text a paste inserts: plain text as it is, copied files as their escaped paths.
std::string pasted_text(const vuvodo::platform::ClipboardContent& content);

}  // namespace vorn::editor
