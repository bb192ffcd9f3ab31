#pragma once

#include <fmt/format.h>

#include <array>
#include <span>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/error.h"

namespace vuvodo {

// One key press with its modifier keys: the unit of the keymap.
struct Keystroke {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool cmd = false;
  bool meta = false;
  // One character, or one of `valid_special_keys()`. Stored as written: case matters.
  std::string key;

  // Reads one keystroke's binding text: modifier words and the key joined by "-", such as
  // "shift-cmd-t" or "ctrl--" (the minus key).
  static base::Result<Keystroke> parse(std::string_view text);

  // The canonical binding text: set modifiers in the order ctrl, alt, shift, cmd, meta.
  std::string normalized() const;

  // The text shown in menus and key caps, such as "Ctrl+Shift+T".
  std::string displayed() const;

  friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

// The modifier flags in their fixed order, with their binding word.
struct KeystrokeModifier {
  bool Keystroke::*flag;
  std::string_view word;
};
inline constexpr std::array<KeystrokeModifier, 5> kKeystrokeModifiers = {{
    {&Keystroke::ctrl, "ctrl"},
    {&Keystroke::alt, "alt"},
    {&Keystroke::shift, "shift"},
    {&Keystroke::cmd, "cmd"},
    {&Keystroke::meta, "meta"},
}};

// The key names that are not single characters: arrows, navigation and editing keys, f1 to f20.
const std::unordered_set<std::string_view>& valid_special_keys();

// A sequence as menus and tooltips show it: each keystroke displayed, one space between them
// ("Ctrl+X P").
std::string displayed_sequence(std::span<const Keystroke> keystrokes);

// Reads a sequence of keystrokes separated by runs of white space, such as "ctrl-x ctrl-s".
// A text with no keystrokes gives an empty sequence.
base::Result<std::vector<Keystroke>> parse_keystrokes(std::string_view text);

}  // namespace vuvodo

template <>
struct std::hash<vuvodo::Keystroke> {
  size_t operator()(const vuvodo::Keystroke& keystroke) const noexcept;
};

// The diagnostic form for logs: Keystroke { ctrl: false, ..., key: "t" }.
template <>
struct fmt::formatter<vuvodo::Keystroke> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(const vuvodo::Keystroke& keystroke,
                                       fmt::format_context& ctx) const;
};
