#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace vuvodo::linux_platform {

// Names keys as keystrokes do: special keys by name ("tab", "f13", "pageup"), others by the
// character they type on the keyboard layout with every modifier ignored except shift.
class KeyNames {
 public:
  // The layout is the X server's, in its active group, read when the first shifted key needs
  // it (reading it would delay the first frame) and again after the server reports a change of
  // keymap or group. Without an X server with XKB it is the one xkbcommon would use by default.
  KeyNames();
  ~KeyNames();
  KeyNames(const KeyNames&) = delete;
  KeyNames& operator=(const KeyNames&) = delete;

  // None for keys without a name: modifier keys and keys that type nothing.
  std::optional<std::string> name(const SDL_Keysym& key) const;
  // Whether Shift on this key picks between its digit and its navigation key (the keypad's
  // digits and point) rather than being held with it.
  static bool shift_picks_keypad_level(SDL_Keycode sym);
  // The character a keypad key types under `name` ("1" for keypad 1 with Num Lock on or with
  // Shift), whether or not the server's layout gives it text; "" for its navigation keys and
  // every other key.
  static std::string keypad_characters(const SDL_Keysym& key, const std::string& name);
  // What a key-down types when no text-input event follows it: control characters for ctrl
  // with a letter and for the keys that have one (enter, tab, backspace, escape), else "".
  static std::string control_characters(const SDL_Keysym& key, const std::string& name);

 private:
  class ServerKeyboard;
  // Unshifted character -> the character the same key types with shift.
  using ShiftedCharacters = std::unordered_map<char32_t, char32_t>;
  const ShiftedCharacters& shifted() const;

  mutable std::unique_ptr<ServerKeyboard> server_;
  mutable bool server_tried_ = false;
  mutable std::optional<ShiftedCharacters> shifted_;
};

}  // namespace vuvodo::linux_platform
