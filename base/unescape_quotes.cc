/*
 * Walks the text once, one UTF-8 character at a time, as a machine with three states: outside
 * quotes, inside '…' and inside $'…'. The quote marks that switch the state are dropped and other
 * text is copied; only inside $'…' does a backslash mean anything. A quote still open at the end
 * is accepted.
 */
#include "base/unescape_quotes.h"

#include <fmt/format.h>

#include "base/utf8.h"

namespace base {
namespace {

enum class QuoteState { kPlain, kSingleQuoted, kAnsiCQuoted };

// One character's bytes; a stray byte of invalid UTF-8 counts as one character.
size_t char_length(std::string_view text, size_t at) {
  const size_t length = base::utf8_sequence_length(text, at);
  return length == 0 ? 1 : length;
}

// An unlisted character stands for itself, so \' gives ' and \x41 gives x41. The result views
// either a literal or the input, so it must not outlive the input.
std::string_view ansi_c_escape_value(std::string_view c) {
  if (c.size() == 1) {
    switch (c[0]) {
      case 'a':
        return "\x07";
      case 'b':
        return "\x08";
      case 'e':
      case 'E':
        return "\x1b";
      case 'f':
        return "\x0c";
      case 'n':
        return "\n";
      case 'r':
        return "\r";
      case 't':
        return "\t";
      case 'v':
        return "\x0b";
      default:
        break;
    }
  }
  return c;
}

}  // namespace

base::Result<std::string> unescape_quotes(std::string_view text) {
  std::string out;
  // Enough for the whole result, as no step writes more bytes than it reads.
  out.reserve(text.size());
  QuoteState state = QuoteState::kPlain;
  size_t char_index = 0;
  for (size_t at = 0; at < text.size(); ++char_index) {
    const size_t length = char_length(text, at);
    const std::string_view c = text.substr(at, length);
    at += length;
    switch (state) {
      case QuoteState::kPlain:
        if (c == "'") {
          state = QuoteState::kSingleQuoted;
        } else if (c == "$" && at < text.size() && text[at] == '\'') {
          ++at;
          // The index counts characters, so the second one consumed in this pass is added by hand.
          ++char_index;
          state = QuoteState::kAnsiCQuoted;
        } else {
          out.append(c);
        }
        break;
      case QuoteState::kSingleQuoted:
        if (c == "'") {
          state = QuoteState::kPlain;
        } else {
          out.append(c);
        }
        break;
      case QuoteState::kAnsiCQuoted:
        if (c == "'") {
          state = QuoteState::kPlain;
        } else if (c == "\\") {
          // `char_index` is still that of the backslash: 4 for $'éé\, where the byte offset would
          // be 6.
          if (at >= text.size()) {
            return base::make_error(
                fmt::format("invalid escape at char {} in string {}", char_index, text));
          }
          const size_t escaped_length = char_length(text, at);
          out.append(ansi_c_escape_value(text.substr(at, escaped_length)));
          at += escaped_length;
          ++char_index;
        } else {
          out.append(c);
        }
        break;
    }
  }
  return out;
}

}  // namespace base
