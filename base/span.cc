/*
 * Joins and cuts byte ranges of a text, and stops the program through `base::fatal` when a range
 * is inverted, overruns its text or splits a UTF-8 character.
 */
#include "base/span.h"

#include <fmt/format.h>

#include "base/fatal.h"

namespace base {
namespace {

bool is_char_boundary(std::string_view text, uint64_t at) {
  // Continuation bytes look like 10xxxxxx; `at` must not exceed the size.
  return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

}  // namespace

Span Span::until(Span other) const {
  if (start > other.end) {
    base::fatal(
        fmt::format("Can't create a Span whose end < start, start={}, end={}", start, other.end));
  }
  return {start, other.end};
}

std::string_view Span::slice(std::string_view text) const {
  // The range checks come first, so the boundary checks never index past the text.
  if (start > end || end > text.size() || !is_char_boundary(text, start) ||
      !is_char_boundary(text, end)) {
    base::fatal(fmt::format("Span does not fit its text, start={}, end={}, length={}", start, end,
                            text.size()));
  }
  return text.substr(start, end - start);
}

}  // namespace base
