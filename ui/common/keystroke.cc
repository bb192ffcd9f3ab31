/*
 * Turns binding text into keystrokes, and keystrokes back into binding, menu and log text. Reading
 * has two stages: parse_written_keystroke takes the text literally, then Keystroke::parse maps the
 * result through linux_pressed_keystroke to the keys pressed on Linux. Since that mapping can move
 * keys, normalized() checks its text by parsing it again and may ask linux_written_keystroke for
 * another spelling. The binding and menu texts both walk kKeystrokeModifiers, so its order fixes
 * the order of modifiers in them.
 */
#include "ui/common/keystroke.h"

#include <optional>
#include <unordered_map>

#include "ui/common/linux_key_bindings.h"
#include "ui/common/unicode_text.h"

namespace vuvodo {
namespace {

constexpr std::string_view kModifierSeparator = "-";

// Sets the flag a modifier word names; false when the piece is not a modifier word.
bool apply_modifier(std::string_view piece, Keystroke& keystroke) {
  // Words match exactly, so "Ctrl" is not a modifier. Setting a flag twice changes nothing:
  // "cmd-cmd-k" equals "cmd-k".
  for (const KeystrokeModifier& modifier : kKeystrokeModifiers) {
    if (piece == modifier.word) {
      keystroke.*modifier.flag = true;
      return true;
    }
  }
  return false;
}

bool is_valid_key(std::string_view key) {
  return count_characters(key) == size_t{1} || valid_special_keys().contains(key);
}

// Keeps empty pieces, which the minus key depends on: "ctrl--" gives "ctrl", "", "" and "-" gives
// "", "". Empty text gives one empty piece, so the result has at least one element.
std::vector<std::string_view> split_at_separator(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find(kModifierSeparator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + kModifierSeparator.size();
  }
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
// linux_pressed_keystroke also uses this set to tell named keys from characters, so a new name
// affects more than parsing.
const std::unordered_set<std::string_view>& valid_special_keys() {
  static const std::unordered_set<std::string_view> keys = {
      "up",          "down",      "left",  "right",  "home",   "end",    "pageup",
      "pagedown",    "backspace", "enter", "insert", "delete", "escape", "tab",
      "numpadenter", "f1",        "f2",    "f3",     "f4",     "f5",     "f6",
      "f7",          "f8",        "f9",    "f10",    "f11",    "f12",    "f13",
      "f14",         "f15",       "f16",   "f17",    "f18",    "f19",    "f20",
  };
  return keys;
}

base::Result<Keystroke> Keystroke::parse(std::string_view text) {
  return parse_written_keystroke(text).map(linux_pressed_keystroke);
}

// The first piece that is not a modifier word must be the key, and so the last piece, except for
// the minus key. The exception table in linux_key_bindings.cc calls this while its static is being
// initialised; going through Keystroke::parse here would re-enter that initialisation.
base::Result<Keystroke> parse_written_keystroke(std::string_view text) {
  std::vector<std::string_view> pieces = split_at_separator(text);
  Keystroke keystroke;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string_view piece = pieces[i];
    if (apply_modifier(piece, keystroke)) {
      continue;
    }
    bool is_last = i + 1 == pieces.size();
    if (!is_last) {
      // "cmd--": the key is the minus sign, written as an empty piece before a trailing "-".
      bool is_minus_key = piece.empty() && i + 2 == pieces.size() && pieces[i + 1].empty();
      if (!is_minus_key) {
        return base::make_error(fmt::format("Invalid keystroke `{}`", text));
      }
      keystroke.key = "-";
      return keystroke;
    }
    if (!is_valid_key(piece)) {
      return base::make_error(fmt::format("Unknown key `{}`", piece));
    }
    keystroke.key = std::string(piece);
    return keystroke;
  }
  // Only modifier words: there is no key to press.
  return base::make_error(fmt::format("Missing key in keystroke `{}`", text));
}

namespace {

std::string written_text(const Keystroke& keystroke) {
  std::string text;
  for (const KeystrokeModifier& modifier : kKeystrokeModifiers) {
    if (keystroke.*modifier.flag) {
      text += modifier.word;
      text += kModifierSeparator;
    }
  }
  text += keystroke.key;
  return text;
}

}  // namespace

// Tries the literal text first. Ctrl+Shift+F gives "ctrl-shift-F", which parse would move to
// Ctrl+Alt+F, so the search supplies "cmd-f" instead. If no written form is found, the literal
// text is returned although it does not read back to the same keys.
std::string Keystroke::normalized() const {
  std::string text = written_text(*this);
  base::Result<Keystroke> read_back = parse(text);
  if (read_back && *read_back == *this) {
    return text;
  }
  if (std::optional<Keystroke> written = linux_written_keystroke(*this)) {
    return written_text(*written);
  }
  return text;
}

std::string_view displayed_modifier_name(bool Keystroke::*flag) {
  if (flag == &Keystroke::ctrl) return "Ctrl";
  if (flag == &Keystroke::alt) return "Alt";
  if (flag == &Keystroke::shift) return "Shift";
  if (flag == &Keystroke::cmd) return "Super";
  return "Meta";
}

std::string displayed_key_name(const std::string& key) {
  static const std::unordered_map<std::string_view, std::string_view> kNames = {
      {"up", "Up"},
      {"down", "Down"},
      {"left", "Left"},
      {"right", "Right"},
      {"home", "Home"},
      {"end", "End"},
      {"pageup", "PageUp"},
      {"pagedown", "PageDown"},
      {"backspace", "Backspace"},
      {"enter", "Enter"},
      {"insert", "Insert"},
      {"delete", "Delete"},
      {"escape", "Esc"},
      {"tab", "Tab"},
      {"\t", "Tab"},
      {"numpadenter", "KP Enter"},
      {"+", "Plus"},
      {" ", "Space"},
  };
  if (auto found = kNames.find(key); found != kNames.end()) {
    return std::string(found->second);
  }
  std::string shown = key;
  // Only a first byte from a to z is changed, so the bytes of "é" are left alone.
  if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') {
    shown[0] = static_cast<char>(shown[0] - 'a' + 'A');  // "t" and "f1" as "T" and "F1"
  }
  return shown;
}

std::string Keystroke::displayed() const {
  std::vector<std::string> parts;
  for (const KeystrokeModifier& modifier : kKeystrokeModifiers) {
    if (this->*modifier.flag) {
      parts.emplace_back(displayed_modifier_name(modifier.flag));
    }
  }
  parts.push_back(displayed_key_name(key));
  return fmt::format("{}", fmt::join(parts, "+"));
}

std::string displayed_sequence(std::span<const Keystroke> keystrokes) {
  std::vector<std::string> parts;
  for (const Keystroke& keystroke : keystrokes) parts.push_back(keystroke.displayed());
  return fmt::format("{}", fmt::join(parts, " "));
}

base::Result<std::vector<Keystroke>> parse_keystrokes(std::string_view text) {
  std::vector<Keystroke> keystrokes;
  for (std::string_view piece : split_at_white_space(text)) {
    base::Result<Keystroke> keystroke = Keystroke::parse(piece);
    if (!keystroke) {
      // The first piece that fails ends the read with its error, and the keystrokes read so far
      // are dropped.
      return tl::unexpected(std::move(keystroke.error()));
    }
    keystrokes.push_back(std::move(*keystroke));
  }
  return keystrokes;
}

}  // namespace vuvodo

size_t std::hash<vuvodo::Keystroke>::operator()(const vuvodo::Keystroke& keystroke) const noexcept {
  // The flags take one bit each, so Ctrl+Shift adds 1 + 4 = 5. Different keystrokes may still
  // collide, which equality settles; a field used here must also take part in operator==, or equal
  // keystrokes could hash differently.
  size_t flags = (keystroke.ctrl ? 1u : 0u) | (keystroke.alt ? 2u : 0u) |
                 (keystroke.shift ? 4u : 0u) | (keystroke.cmd ? 8u : 0u) |
                 (keystroke.meta ? 16u : 0u);
  return std::hash<std::string>{}(keystroke.key) * 31 + flags;
}

fmt::format_context::iterator fmt::formatter<vuvodo::Keystroke>::format(
    const vuvodo::Keystroke& k, fmt::format_context& ctx) const {
  // `{:?}` quotes and escapes the key, so a tab character shows as "\t".
  return fmt::format_to(
      ctx.out(), "Keystroke {{ ctrl: {}, alt: {}, shift: {}, cmd: {}, meta: {}, key: {:?} }}",
      k.ctrl, k.alt, k.shift, k.cmd, k.meta, k.key);
}
