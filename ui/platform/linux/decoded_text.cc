/*
 * Decodes UTF-8 one character at a time, noting where each begins.
 */
#include "ui/platform/linux/decoded_text.h"

#include <utf8proc.h>

namespace vuvodo::linux_platform {

DecodedText::DecodedText(std::string_view text) {
  chars.reserve(text.size());
  byte_offsets.reserve(text.size() + 1);
  std::size_t at = 0;
  while (at < text.size()) {
    utf8proc_int32_t c = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                         static_cast<utf8proc_ssize_t>(text.size() - at), &c);
    byte_offsets.push_back(at);
    // A malformed byte gives a negative length, and decoding resumes one byte on: "a\xFF✓" has
    // three characters at offsets 0, 1 and 2, closed by 5.
    if (length <= 0) {
      chars.push_back(U'\uFFFD');
      ++at;
    } else {
      chars.push_back(static_cast<char32_t>(c));
      at += static_cast<std::size_t>(length);
    }
  }
  byte_offsets.push_back(text.size());
}

}  // namespace vuvodo::linux_platform
