/*
 * Classifies separators by code point and splits UTF-8 text before the first word character that
 * follows a separator. Both returned views point into the input, so its storage must outlive them.
 */
#include "app/editor/words.h"

#include <utf8proc.h>

namespace vorn::words {

bool is_word_separator(char32_t c) {
  return c == 9 || c == 10 || c == 12 || c == 13 || c == 32 || (c >= 33 && c <= 47) ||
         (c >= 58 && c <= 64) || (c >= 91 && c <= 94) || c == 96 || (c >= 123 && c <= 126);
}

std::pair<std::string_view, std::string_view> split_at_next_word_start(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  std::size_t position = 0;
  bool after_word = false;
  while (position < text.size()) {
    utf8proc_int32_t code_point = 0;
    auto width = utf8proc_iterate(bytes + position, text.size() - position, &code_point);
    if (width <= 0) width = 1;  // a stray byte counts as a word character
    const bool separator = is_word_separator(static_cast<char32_t>(code_point));
    if (after_word && !separator) break;
    // Leading separators set this too: "  foo" splits at 2. In "a-b" the hyphen sets it and "b"
    // stops the loop.
    if (separator) after_word = true;
    position += width;
  }
  return {text.substr(0, position), text.substr(position)};
}

}  // namespace vorn::words
