#include "base/prefix_match.h"

#include <algorithm>

#include "base/utf8.h"

namespace base {
namespace {

char fold_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The bytes of the whole characters that both texts start with.
size_t common_prefix_bytes(std::string_view a, std::string_view b) {
  size_t at = 0;
  while (at < a.size() && at < b.size()) {
    const size_t length = std::max<size_t>(1, utf8_sequence_length(a, at));
    if (a.substr(at, length) != b.substr(at, length)) {
      break;
    }
    at += length;
  }
  return at;
}

}  // namespace

bool case_insensitive_starts_with(std::string_view prefix, std::string_view text) {
  if (text.size() < prefix.size()) {
    return false;
  }
  // Folding touches ASCII bytes only, so a byte-wise walk compares whole characters.
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (fold_ascii(prefix[i]) != fold_ascii(text[i])) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> longest_common_prefix(std::span<const std::string_view> texts) {
  if (texts.empty()) {
    return std::nullopt;
  }
  const std::string_view first = texts.front();
  size_t length = first.size();
  for (std::string_view text : texts.subspan(1)) {
    length = std::min(length, common_prefix_bytes(first, text));
  }
  if (length == 0) {
    return std::nullopt;
  }
  return std::string(first.substr(0, length));
}

}  // namespace base
