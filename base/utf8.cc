/*
 * Validates, measures and repairs UTF-8 through one decoder, `decode`, which judges a single
 * sequence and says how many bytes to step over. That step is at least 1 even for bad input, so
 * the loops here always end.
 */
#include "base/utf8.h"

namespace base {
namespace {

struct Decoded {
  size_t length;  // bytes consumed
  bool valid;
};

bool in(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// Decodes one sequence; an invalid one consumes its maximal valid prefix (at least one byte).
Decoded decode(std::string_view bytes, size_t at) {
  // Reads without a bounds check: `at` must be below `bytes.size()`.
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) {
    return {1, true};
  }
  size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (in(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in(lead, 0xE0, 0xEF)) {
    length = 3;
    // The second byte's range is narrowed to shut out overlong forms after E0 and F0, surrogates
    // after ED, and values past U+10FFFF after F4.
    second_low = lead == 0xE0 ? 0xA0 : 0x80;
    second_high = lead == 0xED ? 0x9F : 0xBF;
  } else if (in(lead, 0xF0, 0xF4)) {
    length = 4;
    second_low = lead == 0xF0 ? 0x90 : 0x80;
    second_high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return {1, false};
  }
  for (size_t i = 1; i < length; ++i) {
    if (at + i >= bytes.size()) {
      return {i, false};
    }
    const auto byte = static_cast<unsigned char>(bytes[at + i]);
    const bool ok = i == 1 ? in(byte, second_low, second_high) : in(byte, 0x80, 0xBF);
    if (!ok) {
      // The offending byte is left for the next call, as it may start a valid sequence: E2 94 41
      // gives one U+FFFD and then "A".
      return {i, false};
    }
  }
  return {length, true};
}

}  // namespace

size_t utf8_sequence_length(std::string_view bytes, size_t at) {
  const Decoded decoded = decode(bytes, at);
  return decoded.valid ? decoded.length : 0;
}

bool is_valid_utf8(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const Decoded decoded = decode(bytes, at);
    if (!decoded.valid) {
      return false;
    }
    at += decoded.length;
  }
  return true;
}

std::string utf8_lossy(std::string_view bytes) {
  std::string text;
  // Only a first guess: a bad byte can grow into three.
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const Decoded decoded = decode(bytes, at);
    if (decoded.valid) {
      text.append(bytes.substr(at, decoded.length));
    } else {
      text.append("\xEF\xBF\xBD");
    }
    at += decoded.length;
  }
  return text;
}

}  // namespace base
