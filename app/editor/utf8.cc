/*
 * Encodes one character into a four-byte stack buffer, the longest UTF-8 sequence, and appends the
 * bytes used.
 */
#include "app/editor/utf8.h"

#include <utf8proc.h>

namespace vorn::editor {

void append_utf8(std::string& text, char32_t character) {
  utf8proc_uint8_t bytes[4];
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
  text.append(reinterpret_cast<const char*>(bytes), length);
}

}  // namespace vorn::editor
