#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "ui/common/keystroke.h"

namespace vuvodo {

// `Keystroke::parse` reads a binding text as the keys pressed on Linux; this reads the
// keystroke exactly as the text writes it, `cmd` included.
base::Result<Keystroke> parse_written_keystroke(std::string_view text);

// How shown shortcuts name a modifier and a key on a Linux keyboard: "Ctrl", "Super" (the only
// key reported as `cmd`), "PageUp", "T", "Plus". `Keystroke::displayed` joins them with "+".
std::string_view displayed_modifier_name(bool Keystroke::*flag);
std::string displayed_key_name(const std::string& key);

// Binding texts name the program's own modifier `cmd`. On Linux the window manager owns Super
// and the shell owns plain Ctrl, so the program's bindings are pressed with Ctrl+Shift; the
// keys this moves onto other bindings' keys are moved on again by one table (the .cc file).
// `written` is a keystroke as its binding text names it; the result is the keys the user
// presses for it. Keystrokes without `cmd` stay as written, except Ctrl+Shift+letter, which
// moves to Ctrl+Alt+letter so that Ctrl+Shift+letter is free for `cmd`.
Keystroke linux_pressed_keystroke(const Keystroke& written);

// The keys a binding text is pressed with, as shown in a sentence: "cmd-up" is "Ctrl+Shift+Up".
// A text that names no keystroke is shown as written.
std::string displayed_binding(std::string_view written);

// A written keystroke that is pressed as `pressed`, where the literal text of `pressed` would
// read back as other keys (Ctrl+Shift+F is written "cmd-f").
std::optional<Keystroke> linux_written_keystroke(const Keystroke& pressed);

}  // namespace vuvodo
