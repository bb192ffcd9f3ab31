#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace vuvodo::linux_platform {

// Names keys as keystrokes do: special keys by name ("tab", "f13", "pageup"), others by the
// character they type on the keyboard layout with every modifier ignored except shift.
class KeyNames {
 public:
  // The layout is the one xkbcommon would use by default (XKB_DEFAULT_* or the system's rules),
  // read when the first shifted key needs it: compiling it would delay the first frame.
  KeyNames() = default;

  // None for keys without a name: modifier keys and keys that type nothing.
  std::optional<std::string> name(const SDL_Keysym& key) const;
  // What a key-down types when no text-input event follows it: control characters for ctrl
  // with a letter and for the keys that have one (enter, tab, backspace, escape), else "".
  static std::string control_characters(const SDL_Keysym& key, const std::string& name);

 private:
  // Unshifted character -> the character the same key types with shift.
  static std::unordered_map<char32_t, char32_t> read_shifted_characters();
  const std::unordered_map<char32_t, char32_t>& shifted() const;

  mutable std::optional<std::unordered_map<char32_t, char32_t>> shifted_;
};

}  // namespace vuvodo::linux_platform
