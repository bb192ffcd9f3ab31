/*
 * Encodes the base and its marks as UTF-8, lets utf8proc compose them, and accepts the result only
 * if it is exactly one code point.
 */
#include "app/terminal/elements/composed_character.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/utf8.h"

namespace vorn::terminal {

std::optional<char32_t> composed_character(char32_t base, std::span<const char32_t> marks) {
  std::string text;
  base::append_utf8(text, base);
  for (char32_t mark : marks) base::append_utf8(text, mark);
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // utf8proc allocates the result with malloc and leaves freeing to the caller; taking it here
  // covers each return below.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
  if (length <= 0) return std::nullopt;
  utf8proc_int32_t first = 0;
  const utf8proc_ssize_t first_length = utf8proc_iterate(mapped, length, &first);
  // A first code point shorter than the whole result means some mark stayed separate, as when x is
  // followed by U+0301.
  if (first_length != length || first < 0) return std::nullopt;
  return static_cast<char32_t>(first);
}

}  // namespace vorn::terminal
