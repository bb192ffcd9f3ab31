/*
 * Turns a key name and its modifiers into the bytes a terminal program expects to read. The
 * encoders look the key up in static tables, which are built on first use and never changed, and
 * return none when they do not apply. keystroke_to_program_bytes tries them in turn and takes the
 * first result, so the order decides what a key means when several could claim it. Nothing else is
 * kept between calls; the mode bits come in as an argument and affect only unmodified cursor keys.
 */
#include "app/terminal/model/input/key_encoding.h"

#include <string>
#include <unordered_map>

#include "app/terminal/model/grid/terminal_mode.h"

namespace vorn::terminal {
namespace {

// The digit is 1 plus shift (1), alt (2) and ctrl (4): shift alone gives '2', all three give '8',
// so one character is always enough. Meta counts only when none of those is held, and then reads
// as Alt, '3'; ctrl with meta gives '5', the same as ctrl alone. None means that the caller should
// use the form without a modifier.
std::optional<char> modifier_digit(KeyModifiers m) {
  int code = (m.shift ? 1 : 0) | (m.alt ? 2 : 0) | (m.ctrl ? 4 : 0);
  if (code == 0) {
    if (m.meta) return '3';
    return std::nullopt;
  }
  return static_cast<char>('1' + code);
}

// Key name -> (number or letter, whether the plain form is ESC O letter).
struct FunctionKey {
  std::string_view code;
  bool ss3;
};

// The numbers skip 16, 22, 27 and 30, so a code cannot be worked out from the key's own number.
const std::unordered_map<std::string_view, FunctionKey>& function_keys() {
  static const std::unordered_map<std::string_view, FunctionKey> keys = {
      {"f1", {"P", true}},   {"f2", {"Q", true}},   {"f3", {"R", true}},   {"f4", {"S", true}},
      {"f5", {"15", false}}, {"f6", {"17", false}}, {"f7", {"18", false}}, {"f8", {"19", false}},
      {"f9", {"20", false}}, {"f10", {"21", false}}, {"f11", {"23", false}},
      {"f12", {"24", false}}, {"f13", {"25", false}}, {"f14", {"26", false}},
      {"f15", {"28", false}}, {"f16", {"29", false}}, {"f17", {"31", false}},
      {"f18", {"32", false}}, {"f19", {"33", false}}, {"f20", {"34", false}},
  };
  return keys;
}

// Zero is a real result here, the NUL byte of space and 2, so a missing key has to be told by the
// lookup and not by the value.
const std::unordered_map<std::string_view, uint8_t>& c0_codes() {
  static const std::unordered_map<std::string_view, uint8_t> codes = {
      {" ", 0x00}, {"2", 0x00}, {"3", 0x1B}, {"4", 0x1C},
      {"5", 0x1D}, {"6", 0x1E}, {"7", 0x1F}, {"8", 0x7F},
  };
  return codes;
}

const std::unordered_map<std::string_view, char>& cursor_codes() {
  static const std::unordered_map<std::string_view, char> codes = {
      {"up", 'A'}, {"down", 'B'}, {"right", 'C'}, {"left", 'D'}, {"home", 'H'}, {"end", 'F'},
  };
  return codes;
}

size_t code_points(std::string_view s) {
  size_t n = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): C3 A9 counts as 1, "pageup"
  // as 6.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string build_escape_sequence(uint32_t mode, std::string_view suffix) {
  std::string out = (mode & term_mode::kCursorKeys) ? "\x1bO" : "\x1b[";
  out += suffix;
  return out;
}

std::optional<std::string> fn_keystroke_to_escape_sequence(std::string_view key,
                                                           KeyModifiers mods) {
  auto it = function_keys().find(key);
  if (it == function_keys().end()) return std::nullopt;
  const FunctionKey& fk = it->second;
  auto digit = modifier_digit(mods);
  // With a modifier, f1 to f4 leave the ESC O form for ESC [ 1 ; digit letter: f3 is ESC O R, and
  // with ctrl ESC [ 1 ; 5 R.
  if (fk.ss3) {
    if (!digit) return "\x1bO" + std::string(fk.code);
    return "\x1b[1;" + std::string(1, *digit) + std::string(fk.code);
  }
  if (!digit) return "\x1b[" + std::string(fk.code) + "~";
  return "\x1b[" + std::string(fk.code) + ";" + std::string(1, *digit) + "~";
}

std::optional<uint8_t> keystroke_to_c0_control_code(std::string_view key, KeyModifiers mods) {
  // Ctrl has to be the only modifier; Ctrl+Alt is left to the meta encoder, which puts ESC in
  // front. Letters are not in the table, so Ctrl with a letter gives none here.
  if (!mods.ctrl || mods.alt || mods.shift || mods.meta) return std::nullopt;
  auto it = c0_codes().find(key);
  if (it == c0_codes().end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> cursor_movement_keystroke_to_escape_sequence(std::string_view key,
                                                                        KeyModifiers mods,
                                                                        uint32_t mode) {
  auto it = cursor_codes().find(key);
  if (it == cursor_codes().end()) return std::nullopt;
  auto digit = modifier_digit(mods);
  // The mode matters only on this path; a modified cursor key takes the ESC [ form in either mode.
  if (!digit) return build_escape_sequence(mode, std::string(1, it->second));
  return "\x1b[1;" + std::string(1, *digit) + std::string(1, it->second);
}

// The byte Ctrl makes of a letter, space or 2-8.
std::optional<char> control_byte_of(std::string_view key) {
  // The length check keeps a name such as "up" from being read by its first letter. Both cases
  // give the letter's place in the alphabet, so y and Y are both 25, 0x19.
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 1);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 1);
  }
  if (auto it = c0_codes().find(key); it != c0_codes().end()) return static_cast<char>(it->second);
  return std::nullopt;
}

std::optional<std::string> meta_keystroke_to_escape_sequence(std::string_view key,
                                                             KeyModifiers mods) {
  // Ctrl+Alt is Meta with the control byte, as xterm-like terminals send Ctrl+Alt+letter.
  if (mods.ctrl && (mods.alt || mods.meta)) {
    const std::optional<char> byte = control_byte_of(key);
    // Stops here instead of going on to the plain meta form, so Ctrl+Meta+9 gives none and not ESC
    // 9.
    if (!byte) return std::nullopt;
    return "\x1b" + std::string(1, *byte);
  }
  if (!mods.meta) return std::nullopt;
  static const std::unordered_map<std::string_view, std::string_view> named = {
      {"backspace", "\x7f"}, {"enter", "\r"}, {"tab", "\t"}, {"escape", "\x1b"},
  };
  // Has to come before the length check, which would refuse these names for having more than one
  // character.
  if (auto it = named.find(key); it != named.end()) return "\x1b" + std::string(it->second);
  if (code_points(key) != 1) return std::nullopt;
  return "\x1b" + std::string(key);
}

std::optional<std::string> keystroke_to_program_bytes(std::string_view key, KeyModifiers mods,
                                                      uint32_t mode) {
  if (auto bytes = fn_keystroke_to_escape_sequence(key, mods)) return bytes;
  // Ctrl with space or 2 gives a string of one NUL byte, so the result must be read by its length
  // and not as a C string.
  if (auto code = keystroke_to_c0_control_code(key, mods)) {
    return std::string(1, static_cast<char>(*code));
  }
  // Comes before the meta encoder, which has no bytes for a cursor key and would give none for
  // Ctrl+Alt+up.
  if (auto bytes = cursor_movement_keystroke_to_escape_sequence(key, mods, mode)) return bytes;
  return meta_keystroke_to_escape_sequence(key, mods);
}

}  // namespace vorn::terminal
