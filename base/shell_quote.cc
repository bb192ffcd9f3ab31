#include "base/shell_quote.h"

#include <optional>

#include "base/path.h"
#include "base/utf8.h"

namespace base {
namespace {

bool is_control_byte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// What globs, expands, splits, redirects, comments or starts a job outside quotes in one of the
// shells; a backslash before any of them stands for the character itself in all three.
bool is_special_unquoted(char c) {
  static constexpr std::string_view kSpecial = " \"$'\\#=[]!><|;{}()*?&`~^%";
  return kSpecial.find(c) != std::string_view::npos;
}

void append_hex_escape(std::string& out, char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

// A byte in the shell's printable spelling, standing outside any quote: raw, a carriage return
// would end the line and run the rest as a command of its own.
void append_control(std::string& out, char c, ShellKind shell) {
  if (shell == ShellKind::Fish) {
    append_hex_escape(out, c);
    return;
  }
  out += "$'";
  append_hex_escape(out, c);
  out += '\'';
}

// `spelled`: the byte goes in as an escape, being a control byte or no part of a UTF-8 character
// (a file name's own bytes, which the line's text cannot hold as they are).
void append_unquoted(std::string& out, char c, bool spelled, ShellKind shell) {
  if (spelled) {
    append_control(out, c, shell);
  } else {
    if (is_special_unquoted(c)) out += '\\';
    out += c;
  }
}

// Inside "...": fish expands only $; bash and zsh also run `...` and expand history at !, which
// no backslash stops in bash, so ! is written outside the quote.
void append_double_quoted(std::string& out, char c, bool spelled, ShellKind shell) {
  const bool fish = shell == ShellKind::Fish;
  if (spelled || (c == '!' && !fish)) {
    out += '"';
    append_unquoted(out, c, spelled, shell);
    out += '"';
  } else {
    if (c == '"' || c == '\\' || c == '$' || (c == '`' && !fish)) out += '\\';
    out += c;
  }
}

// Inside '...': bash and zsh take every byte as it is and cannot escape the quote itself; fish
// escapes the quote and the backslash.
void append_single_quoted(std::string& out, char c, bool spelled, ShellKind shell) {
  if (spelled) {
    out += '\'';
    append_unquoted(out, c, spelled, shell);
    out += '\'';
  } else if (shell == ShellKind::Fish) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  } else if (c == '\'') {
    out += "'\\''";
  } else {
    out += c;
  }
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads up to `max_digits` digits of `base_value` (8 or 16) at `at`; none when there is none.
std::optional<uint32_t> read_number(std::string_view text, size_t& at, int max_digits,
                                    int base_value) {
  uint32_t value = 0;
  int digits = 0;
  while (digits < max_digits && at < text.size()) {
    const int digit = hex_value(text[at]);
    if (digit < 0 || digit >= base_value) break;
    value = value * base_value + digit;
    ++at;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return value;
}

std::optional<char> letter_escape(char letter) {
  switch (letter) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'e':
    case 'E':
      return '\x1b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      return std::nullopt;
  }
}

// The escape after a backslash at `typed[at - 1]` in bash's $'...' or in fish outside quotes:
// a letter, \xHH, \ooo, \uHHHH, \UHHHHHHHH or \cX. Appends what it stands for and moves `at`
// past it; false, with `at` unchanged, when the text is no such escape.
bool read_escape(std::string_view typed, size_t& at, std::string& out, ShellKind shell) {
  const char first = typed[at];
  if (first == 'E' && shell == ShellKind::Fish) return false;
  if (const std::optional<char> letter = letter_escape(first)) {
    out += *letter;
    ++at;
    return true;
  }
  size_t next = at + 1;
  std::optional<uint32_t> value;
  bool is_byte = true;
  if (first == 'x' || (first == 'X' && shell == ShellKind::Fish)) {
    value = read_number(typed, next, 2, 16);
  } else if (first >= '0' && first <= '7') {
    next = at;
    value = read_number(typed, next, 3, 8);
  } else if (first == 'u' || first == 'U') {
    value = read_number(typed, next, first == 'u' ? 4 : 8, 16);
    is_byte = false;
  } else if (first == 'c' && next < typed.size()) {
    value = static_cast<unsigned char>(typed[next]) & 0x1f;
    ++next;
  }
  if (!value) return false;
  if (is_byte) {
    out += static_cast<char>(*value & 0xff);
  } else if (*value <= 0x10ffff) {
    append_utf8(out, static_cast<char32_t>(*value));
  }
  at = next;
  return true;
}

// Where a substitution opens at `text[at]`: the offset of its body and the byte that closes it.
// In double quotes only `$(`, `${` and, outside fish, a backquote open one.
struct Opener {
  size_t body = 0;
  char close = ')';
};

std::optional<Opener> substitution_opener(std::string_view text, size_t at, ShellKind shell,
                                          bool in_double_quotes) {
  const bool fish = shell == ShellKind::Fish;
  const char c = text[at];
  const char next = at + 1 < text.size() ? text[at + 1] : '\0';
  if (c == '$' && next == '(') return Opener{at + 2, ')'};
  if (c == '$' && next == '{' && !fish) return Opener{at + 2, '}'};
  if (c == '`' && !fish) return Opener{at + 1, '`'};
  if (in_double_quotes) return std::nullopt;
  if (c == '(' && fish) return Opener{at + 1, ')'};
  if ((c == '<' || c == '>') && next == '(' && !fish) return Opener{at + 2, ')'};
  return std::nullopt;
}

QuotedPart open_part(std::string_view text) { return {text.size(), false}; }

// Deeper nesting counts as left open: a pasted line must not run the stack out.
constexpr int kMaxNesting = 64;

std::optional<QuotedPart> quoted_part_within(std::string_view text, size_t at, ShellKind shell,
                                             int depth);

QuotedPart substitution_end(std::string_view text, Opener opener, ShellKind shell, int depth) {
  if (depth > kMaxNesting) return open_part(text);
  size_t at = opener.body;
  if (opener.close == '`') {
    for (; at < text.size(); ++at) {
      if (text[at] == '\\') {
        ++at;
      } else if (text[at] == '`') {
        return {at + 1};
      }
    }
    return open_part(text);
  }
  const char open = opener.close == ')' ? '(' : '{';
  int unclosed = 1;
  while (at < text.size()) {
    if (const auto part = quoted_part_within(text, at, shell, depth + 1)) {
      if (!part->closed) return *part;
      at = part->end;
      continue;
    }
    const char c = text[at++];
    if (c == opener.close && --unclosed == 0) return {at};
    if (c == open) ++unclosed;
  }
  return open_part(text);
}

// From just inside a single quote: bash's '...' has no escapes; $'...' and fish's '...' do.
QuotedPart single_quoted_end(std::string_view text, size_t at, bool escapes) {
  for (; at < text.size(); ++at) {
    if (escapes && text[at] == '\\') {
      ++at;
    } else if (text[at] == '\'') {
      return {at + 1};
    }
  }
  return open_part(text);
}

QuotedPart double_quoted_end(std::string_view text, size_t at, ShellKind shell, int depth) {
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') return {at + 1};
    if (c == '\\') {
      at += 2;
    } else if (const auto opener = substitution_opener(text, at, shell, true)) {
      const QuotedPart inner = substitution_end(text, *opener, shell, depth + 1);
      if (!inner.closed) return inner;
      at = inner.end;
    } else {
      ++at;
    }
  }
  return open_part(text);
}

std::optional<QuotedPart> quoted_part_within(std::string_view text, size_t at, ShellKind shell,
                                             int depth) {
  if (const auto opener = substitution_opener(text, at, shell, false)) {
    return substitution_end(text, *opener, shell, depth);
  }
  const bool fish = shell == ShellKind::Fish;
  const char c = text[at];
  const char next = at + 1 < text.size() ? text[at + 1] : '\0';
  if (c == '\\') return at + 1 < text.size() ? QuotedPart{at + 2} : open_part(text);
  if (c == '\'') return single_quoted_end(text, at + 1, fish);
  if (c == '"') return double_quoted_end(text, at + 1, shell, depth);
  if (c == '$' && next == '\'' && !fish) return single_quoted_end(text, at + 2, true);
  if (c == '$' && next == '"' && shell == ShellKind::Bash) {
    return double_quoted_end(text, at + 2, shell, depth);
  }
  return std::nullopt;
}

}  // namespace

std::string WordQuoting::word(std::string_view text, bool closed) const {
  std::string out;
  out.reserve(text.size() + 2);
  const auto append_each = [&](auto append) {
    // Bytes up to here belong to a well-formed character.
    size_t well_formed_until = 0;
    for (size_t at = 0; at < text.size(); ++at) {
      bool stray = false;
      if (at >= well_formed_until) {
        const size_t length = utf8_sequence_length(text, at);
        stray = length == 0;
        well_formed_until = at + length;
      }
      append(out, text[at], stray || is_control_byte(text[at]), shell);
    }
  };
  switch (quote) {
    case OpenQuote::None:
      if (text.empty() && closed) return "''";
      append_each(append_unquoted);
      return out;
    case OpenQuote::Double:
      out += '"';
      append_each(append_double_quoted);
      if (closed) out += '"';
      return out;
    case OpenQuote::Single:
      out += '\'';
      append_each(append_single_quoted);
      if (closed) out += '\'';
      return out;
  }
  return out;
}

std::string WordQuoting::words(std::span<const std::string> texts) const {
  std::string line;
  for (const std::string& text : texts) {
    if (!line.empty()) line += ' ';
    line += word(text);
  }
  return line;
}

std::string WordQuoting::path(std::string_view path, bool closed) const {
  if (const auto home = home_prefix(path)) {
    return std::string(*home) + word(path.substr(home->size()), closed);
  }
  return word(path, closed);
}

TypedWord read_typed_word(std::string_view typed, ShellKind shell) {
  const bool fish = shell == ShellKind::Fish;
  enum class Inside : uint8_t { Nothing, Single, Double, AnsiC };
  Inside inside = Inside::Nothing;
  std::string out;
  out.reserve(typed.size());
  size_t at = 0;
  while (at < typed.size()) {
    if (inside == Inside::Nothing || inside == Inside::Double) {
      if (const auto opener = substitution_opener(typed, at, shell, inside == Inside::Double)) {
        const size_t end = substitution_end(typed, *opener, shell, 0).end;
        out.append(typed.substr(at, end - at));
        at = end;
        continue;
      }
    }
    const char c = typed[at++];
    const bool escapes = c == '\\' && at < typed.size();
    const char next = escapes ? typed[at] : '\0';
    switch (inside) {
      case Inside::Nothing:
        if (c == '\\') {
          // A backslash at the very end escapes what is still to be typed.
          if (!escapes) break;
          if (next == '\n') {
            ++at;  // a line continued
          } else if (!fish || !read_escape(typed, at, out, shell)) {
            out += typed[at++];
          }
        } else if (c == '\'') {
          inside = Inside::Single;
        } else if (c == '"') {
          inside = Inside::Double;
        } else if (c == '$' && !fish && at < typed.size() && typed[at] == '\'') {
          inside = Inside::AnsiC;
          ++at;
        } else if (c == '$' && shell == ShellKind::Bash && at < typed.size() && typed[at] == '"') {
          inside = Inside::Double;  // a translated string, read as it is
          ++at;
        } else {
          out += c;
        }
        break;
      case Inside::Single:
        if (c == '\'') {
          inside = Inside::Nothing;
        } else if (fish && escapes && (next == '\'' || next == '\\')) {
          out += next;
          ++at;
        } else {
          out += c;
        }
        break;
      case Inside::Double:
        if (c == '"') {
          inside = Inside::Nothing;
        } else if (escapes && (next == '"' || next == '\\' || next == '$' || next == '\n' ||
                               (next == '`' && !fish))) {
          if (next != '\n') out += next;
          ++at;
        } else {
          out += c;
        }
        break;
      case Inside::AnsiC:
        if (c == '\'') {
          inside = Inside::Nothing;
        } else if (escapes && (next == '\\' || next == '\'' || next == '"' || next == '?')) {
          out += next;
          ++at;
        } else if (!escapes || !read_escape(typed, at, out, shell)) {
          out += c;
        }
        break;
    }
  }
  OpenQuote open = OpenQuote::None;
  if (inside == Inside::Single || inside == Inside::AnsiC) open = OpenQuote::Single;
  if (inside == Inside::Double) open = OpenQuote::Double;
  return {std::move(out), open};
}

std::optional<QuotedPart> quoted_part_at(std::string_view text, size_t at, ShellKind shell) {
  return quoted_part_within(text, at, shell, 0);
}

}  // namespace base
