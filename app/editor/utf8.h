#pragma once

#include <string>

namespace vorn::editor {

// Appends one Unicode scalar value to `text` in UTF-8.
void append_utf8(std::string& text, char32_t character);

}  // namespace vorn::editor
