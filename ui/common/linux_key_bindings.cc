#include "ui/common/linux_key_bindings.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace vuvodo {
namespace {

struct Chord {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

constexpr Chord kCtrl{true, false, false};
constexpr Chord kCtrlShift{true, false, true};
constexpr Chord kCtrlAlt{true, true, false};
constexpr Chord kCtrlAltShift{true, true, true};

// How a written modifier set with `cmd` is pressed, for letter keys, other characters (digits,
// punctuation: Ctrl+Shift would change the character) and named keys.
struct ModifierRow {
  Chord written;  // the modifiers written beside cmd (alt here also stands for meta)
  bool meta = false;
  Chord letter;
  Chord character;
  Chord named;
};

// clang-format off
constexpr std::array<ModifierRow, 5> kModifierRows = {{
    // written beside cmd        letters         characters     named keys
    {{false, false, false}, false, kCtrlShift,    kCtrl,         kCtrlShift},
    {{false, false, true},  false, kCtrlAltShift, kCtrlShift,    kCtrlAltShift},
    {{false, true, false},  false, kCtrlAlt,      kCtrlAlt,      kCtrlAlt},
    {{false, false, false}, true,  kCtrlAlt,      kCtrlAlt,      kCtrlAlt},
    {{true, false, false},  false, kCtrlAlt,      kCtrlAlt,      kCtrlAltShift},
}};

// Written keystrokes whose pressed form the rows would put on another default binding's keys,
// on keys the desktops keep for themselves (GNOME and openbox switch workspaces with
// Ctrl+Alt+arrows and move windows with Ctrl+Alt+Shift+arrows, openbox with Alt+Shift+arrows),
// or where Linux has a key of its own for the command.
constexpr std::array<std::pair<std::string_view, std::string_view>, 38> kExceptions = {{
    {"cmd-left", "home"},                    // to the line start, as cmd-left is on macOS
    {"cmd-right", "end"},
    {"cmd-shift-left", "shift-home"},
    {"cmd-shift-right", "shift-end"},
    {"cmd-z", "ctrl-z"},                     // undo and redo as Linux text fields have them
    {"cmd-shift-z", "ctrl-shift-Z"},
    {"cmd-shift-d", "ctrl-shift-E"},         // split down; Ctrl+Shift+D splits right
    {"cmd-alt-shift-c", "ctrl-alt-shift-O"}, // copy outputs; Ctrl+Alt+Shift+C copies commands
    {"ctrl-cmd-f", "f11"},                   // full screen
    {"ctrl-cmd-l", "ctrl-alt-shift-L"},      // Ctrl+Alt+L locks the screen on GNOME, XFCE...
    {"alt-cmd-f", "ctrl-alt-shift-F"},       // fold; Ctrl+Alt+F is the moved Ctrl+Shift+F
    {"cmd-[", "ctrl-shift-{"},               // Ctrl+[ is Escape to the shell
    {"cmd-]", "ctrl-shift-}"},
    {"shift-cmd-{", "ctrl-pageup"},          // tabs, as Linux terminals switch them
    {"shift-cmd-}", "ctrl-pagedown"},
    {"ctrl-shift-up", "alt-shift-up"},       // add a cursor; Ctrl+Shift+Up selects a block
    {"ctrl-shift-down", "alt-shift-down"},
    // Between split panes with Alt and the arrows, as Linux terminals with panes switch them;
    // the editor's Alt word moves are its Ctrl ones, and the bookmarks go to Ctrl+Up/Down.
    {"cmd-alt-left", "alt-left"},
    {"cmd-alt-right", "alt-right"},
    {"cmd-alt-up", "alt-up"},
    {"cmd-alt-down", "alt-down"},
    {"cmd-meta-left", "alt-left"},
    {"cmd-meta-right", "alt-right"},
    {"cmd-meta-up", "alt-up"},
    {"cmd-meta-down", "alt-down"},
    {"alt-left", "ctrl-left"},
    {"alt-right", "ctrl-right"},
    {"alt-up", "ctrl-up"},
    {"alt-down", "ctrl-down"},
    // Linux text fields select by word with Ctrl+Shift; tabs then move as Linux terminals move
    // them.
    {"shift-alt-left", "ctrl-shift-left"},
    {"shift-alt-right", "ctrl-shift-right"},
    {"shift-ctrl-left", "ctrl-shift-pageup"},
    {"shift-ctrl-right", "ctrl-shift-pagedown"},
    // Ctrl+Alt+T opens a terminal on GNOME.
    {"cmd-ctrl-t", "ctrl-alt-shift-T"},
    // A pane's divider moves with Alt+Shift and the direction keys of vi; Alt is Meta with a
    // letter.
    {"cmd-ctrl-left", "meta-shift-H"},
    {"cmd-ctrl-down", "meta-shift-J"},
    {"cmd-ctrl-up", "meta-shift-K"},
    {"cmd-ctrl-right", "meta-shift-L"},
}};
// clang-format on

bool is_ascii_letter(const std::string& key) {
  return key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'));
}

std::string with_case(std::string key, bool upper) {
  if (is_ascii_letter(key)) {
    char c = key[0];
    bool is_upper = c >= 'A' && c <= 'Z';
    if (upper && !is_upper) key[0] = static_cast<char>(c - 'a' + 'A');
    if (!upper && is_upper) key[0] = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

Keystroke pressed(Chord chord, std::string key) {
  return Keystroke{.ctrl = chord.ctrl,
                   .alt = chord.alt,
                   .shift = chord.shift,
                   .cmd = false,
                   .meta = false,
                   .key = with_case(std::move(key), chord.shift)};
}

struct Exception {
  Keystroke written;
  Keystroke pressed;
};

// The letter case of a written `cmd` keystroke does not matter: "cmd-shift-D" and
// "cmd-shift-d" are the same keys.
Keystroke case_folded(Keystroke written) {
  if (written.cmd) written.key = with_case(std::move(written.key), false);
  return written;
}

const std::vector<Exception>& exceptions() {
  static const std::vector<Exception> table = [] {
    std::vector<Exception> entries;
    for (const auto& [written, pressed] : kExceptions) {
      entries.push_back(
          {case_folded(*parse_written_keystroke(written)), *parse_written_keystroke(pressed)});
    }
    return entries;
  }();
  return table;
}

bool is_named(const std::string& key) { return valid_special_keys().contains(key); }

}  // namespace

Keystroke linux_pressed_keystroke(const Keystroke& written) {
  Keystroke folded = case_folded(written);
  for (const Exception& exception : exceptions()) {
    if (exception.written == folded) return exception.pressed;
  }
  if (!written.cmd) {
    bool ctrl_shift_only = written.ctrl && written.shift && !written.alt && !written.meta;
    if (ctrl_shift_only && is_ascii_letter(written.key)) return pressed(kCtrlAlt, written.key);
    return written;
  }
  for (const ModifierRow& row : kModifierRows) {
    bool matches = written.ctrl == row.written.ctrl && written.alt == row.written.alt &&
                   written.shift == row.written.shift && written.meta == row.meta;
    if (!matches) continue;
    if (is_ascii_letter(written.key)) return pressed(row.letter, written.key);
    if (is_named(written.key)) return pressed(row.named, written.key);
    return pressed(row.character, written.key);
  }
  // Combinations no default uses: cmd adds Ctrl+Shift to what is written.
  Keystroke keys = written;
  keys.cmd = false;
  keys.ctrl = true;
  keys.shift = true;
  keys.key = with_case(std::move(keys.key), true);
  return keys;
}

std::string displayed_binding(std::string_view written) {
  base::Result<Keystroke> keystroke = Keystroke::parse(written);
  return keystroke ? keystroke->displayed() : std::string(written);
}

std::optional<Keystroke> linux_written_keystroke(const Keystroke& pressed_keys) {
  for (const Exception& exception : exceptions()) {
    if (exception.pressed == pressed_keys) return exception.written;
  }
  std::vector<Keystroke> candidates;
  for (const ModifierRow& row : kModifierRows) {
    for (bool upper : {false, true}) {
      candidates.push_back(Keystroke{.ctrl = row.written.ctrl,
                                     .alt = row.written.alt,
                                     .shift = row.written.shift,
                                     .cmd = true,
                                     .meta = row.meta,
                                     .key = with_case(pressed_keys.key, upper)});
    }
  }
  for (const Keystroke& candidate : candidates) {
    if (linux_pressed_keystroke(candidate) == pressed_keys) return candidate;
  }
  return std::nullopt;
}

}  // namespace vuvodo
