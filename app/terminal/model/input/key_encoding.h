#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::terminal {

// The modifier flags of a key press as the encoders read them (the command key is never sent).
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool meta = false;
};

// ESC O + suffix in application cursor-key mode (`mode` holds the active grid's mode bits),
// else ESC [ + suffix.
std::string build_escape_sequence(uint32_t mode, std::string_view suffix);

// "f1" to "f20"; none for any other key.
std::optional<std::string> fn_keystroke_to_escape_sequence(std::string_view key,
                                                           KeyModifiers mods);
// ctrl with space or 2-8; none otherwise.
std::optional<uint8_t> keystroke_to_c0_control_code(std::string_view key, KeyModifiers mods);
// up, down, right, left, home, end.
std::optional<std::string> cursor_movement_keystroke_to_escape_sequence(std::string_view key,
                                                                        KeyModifiers mods,
                                                                        uint32_t mode);
// ESC + the key's bytes while meta is held: a character key's own text, and for backspace,
// enter, tab and escape the bytes those keys send. With Ctrl and Alt or Meta, ESC + the control
// byte of a letter, space or 2-8. None for other named keys.
std::optional<std::string> meta_keystroke_to_escape_sequence(std::string_view key,
                                                             KeyModifiers mods);

// The bytes a running program reads for a key press: the function-key, control-code,
// cursor-movement and meta encoders tried in that order, the first that applies winning.
// None when no encoder applies (the key's own text, if any, is then what the program reads).
std::optional<std::string> keystroke_to_program_bytes(std::string_view key, KeyModifiers mods,
                                                      uint32_t mode);

}  // namespace vorn::terminal
