/*
 * Lower-cases UTF-8 text one code point at a time with utf8proc.
 */
#include "base/lower_case.h"

#include <utf8proc.h>

namespace base {

std::string lower_case(std::string_view text) {
  std::string out;
  // Only a first guess: "Ⱥ" takes two bytes, its lower-case "ⱥ" three.
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  size_t at = 0;
  while (at < text.size()) {
    utf8proc_int32_t code;
    utf8proc_ssize_t length =
        utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &code);
    // Copying a single byte after a failed decode keeps `at` moving and lets decoding resume at
    // the next valid character.
    if (length <= 0) {
      out.push_back(text[at++]);
      continue;
    }
    utf8proc_uint8_t encoded[4];
    utf8proc_ssize_t size = utf8proc_encode_char(utf8proc_tolower(code), encoded);
    out.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(size));
    at += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace base
