/*
 * Builds the quoted text in one pass over the bytes; those from 0x80 up are copied unchanged, so
 * UTF-8 characters stay whole.
 */
#include "app/services/server/quoted_literal.h"

#include <fmt/format.h>

namespace vorn::server {

std::string quoted_literal(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += fmt::format("\\u{{{:x}}}", c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace vorn::server
