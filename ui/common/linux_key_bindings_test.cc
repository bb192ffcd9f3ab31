#include "ui/common/linux_key_bindings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vuvodo {
namespace {

Keystroke written(std::string_view text) { return *parse_written_keystroke(text); }

TEST(LinuxKeyBindingsTest, CommandKeysArePressedWithCtrlShift) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"cmd-c", "Ctrl+Shift+C"},
      {"cmd-v", "Ctrl+Shift+V"},
      {"cmd-t", "Ctrl+Shift+T"},
      {"cmd-w", "Ctrl+Shift+W"},
      {"cmd-d", "Ctrl+Shift+D"},
      {"cmd-shift-D", "Ctrl+Shift+E"},
      {"cmd-f", "Ctrl+Shift+F"},
      {"cmd-p", "Ctrl+Shift+P"},
      {"cmd-shift-P", "Ctrl+Alt+Shift+P"},
      {"cmd-=", "Ctrl+="},
      {"cmd--", "Ctrl+-"},
      {"cmd-0", "Ctrl+0"},
      {"cmd-1", "Ctrl+1"},
      {"cmd-,", "Ctrl+,"},
      {"cmd-up", "Ctrl+Shift+Up"},
      {"cmd-left", "Home"},
      // Undo and redo as in Linux text fields; the menus take them only while an editor binds
      // them, so a running program still gets Ctrl+Z.
      {"cmd-z", "Ctrl+Z"},
      {"cmd-shift-Z", "Ctrl+Shift+Z"},
      {"shift-cmd-z", "Ctrl+Shift+Z"},
      {"cmd-shift-right", "Shift+End"},
      // Panes, word moves and tab moves on keys the desktops leave to applications.
      {"cmd-alt-left", "Alt+Left"},
      {"cmd-meta-up", "Alt+Up"},
      {"cmd-ctrl-left", "Shift+Meta+H"},
      {"cmd-ctrl-up", "Shift+Meta+K"},
      {"cmd-ctrl-t", "Ctrl+Alt+Shift+T"},
      {"shift-alt-left", "Ctrl+Shift+Left"},
      {"shift-ctrl-left", "Ctrl+Shift+PageUp"},
      {"alt-up", "Ctrl+Up"},
      {"ctrl-cmd-f", "F11"},
      // Ctrl+Alt+L locks the screen on the major desktops.
      {"ctrl-cmd-l", "Ctrl+Alt+Shift+L"},
      {"shift-cmd-{", "Ctrl+PageUp"},
      {"cmd-[", "Ctrl+Shift+{"},
      // The shell keeps plain Ctrl; Ctrl+Shift+letter is taken by cmd.
      {"ctrl-r", "Ctrl+R"},
      {"ctrl-c", "Ctrl+C"},
      {"ctrl-shift-R", "Ctrl+Alt+R"},
      {"shift-ctrl-E", "Ctrl+Alt+E"},
      {"ctrl-shift-up", "Alt+Shift+Up"},
      {"alt-left", "Ctrl+Left"},
  };
  for (const auto& [text, pressed] : cases) {
    EXPECT_EQ(linux_pressed_keystroke(written(text)).displayed(), pressed) << text;
  }
}

// The written defaults of every module, in the macOS form their binding texts use.
constexpr std::string_view kWrittenDefaults[] = {
    "alt-backspace",
    "alt-cmd-[",
    "alt-cmd-]",
    "alt-cmd-f",
    "alt-cmd-h",
    "alt-d",
    "alt-delete",
    "alt-down",
    "alt-enter",
    "alt-left",
    "alt-right",
    "alt-up",
    "cmd-,",
    "cmd--",
    "cmd-0",
    "cmd-1",
    "cmd-2",
    "cmd-3",
    "cmd-4",
    "cmd-5",
    "cmd-6",
    "cmd-7",
    "cmd-8",
    "cmd-9",
    "cmd-=",
    "cmd-[",
    "cmd-]",
    "cmd-a",
    "cmd-alt-down",
    "cmd-alt-left",
    "cmd-alt-right",
    "cmd-alt-up",
    "cmd-alt-v",
    "cmd-alt-shift-C",
    "cmd-b",
    "cmd-backspace",
    "cmd-c",
    "cmd-ctrl-down",
    "cmd-ctrl-k",
    "cmd-ctrl-left",
    "cmd-ctrl-right",
    "cmd-ctrl-t",
    "cmd-ctrl-up",
    "cmd-d",
    "cmd-delete",
    "cmd-down",
    "cmd-enter",
    "cmd-f",
    "cmd-g",
    "cmd-h",
    "cmd-i",
    "cmd-k",
    "cmd-l",
    "cmd-left",
    "cmd-m",
    "cmd-meta-down",
    "cmd-meta-left",
    "cmd-meta-right",
    "cmd-meta-up",
    "cmd-n",
    "cmd-p",
    "cmd-q",
    "cmd-right",
    "cmd-shift-C",
    "cmd-shift-D",
    "cmd-shift-G",
    "cmd-shift-I",
    "cmd-shift-K",
    "cmd-shift-P",
    "cmd-shift-S",
    "cmd-shift-Z",
    "cmd-shift-enter",
    "cmd-shift-left",
    "cmd-shift-right",
    "cmd-t",
    "cmd-up",
    "cmd-v",
    "cmd-w",
    "cmd-x",
    "cmd-z",
    "ctrl-`",
    "ctrl-a",
    "ctrl-b",
    "ctrl-c",
    "ctrl-cmd-f",
    "ctrl-cmd-l",
    "ctrl-left",
    "ctrl-d",
    "ctrl-e",
    "ctrl-enter",
    "ctrl-f",
    "ctrl-g",
    "ctrl-h",
    "ctrl-j",
    "ctrl-k",
    "ctrl-l",
    "ctrl-n",
    "ctrl-p",
    "ctrl-r",
    "ctrl-right",
    "ctrl-shift-?",
    "ctrl-shift-I",
    "ctrl-shift-R",
    "ctrl-shift-down",
    "ctrl-shift-end",
    "ctrl-shift-home",
    "ctrl-shift-tab",
    "ctrl-shift-up",
    "ctrl-tab",
    "ctrl-u",
    "ctrl-w",
    "ctrl-y",
    "meta-a",
    "meta-b",
    "meta-backspace",
    "meta-d",
    "meta-e",
    "meta-f",
    "meta-shift-<",
    "meta-shift->",
    "meta-shift-{",
    "meta-shift-}",
    "shift-alt-left",
    "shift-alt-right",
    "shift-backspace",
    "shift-cmd-+",
    "shift-cmd-_",
    "shift-cmd-{",
    "shift-cmd-}",
    "shift-ctrl-A",
    "shift-ctrl-B",
    "shift-ctrl-E",
    "shift-ctrl-F",
    "shift-ctrl-N",
    "shift-ctrl-P",
    "shift-ctrl-left",
    "shift-ctrl-right",
    "shift-down",
    "shift-end",
    "shift-enter",
    "shift-home",
    "shift-left",
    "shift-right",
    "shift-tab",
    "shift-up",
    "backspace",
    "delete",
    "down",
    "end",
    "enter",
    "escape",
    "home",
    "left",
    "numpadenter",
    "pagedown",
    "pageup",
    "right",
    "tab",
    "up",
};

// Two different written keystrokes are never pressed alike, or one default would shadow another.
TEST(LinuxKeyBindingsTest, DistinctDefaultsStayDistinct) {
  const auto& defaults = kWrittenDefaults;
  // Keys bound to the same command already: the editor's home and cmd-left both go to the line
  // start, and panes are navigated with cmd-alt and cmd-meta arrows alike.
  const std::set<std::pair<std::string_view, std::string_view>> same_command = {
      {"cmd-left", "home"},
      {"cmd-right", "end"},
      {"cmd-shift-left", "shift-home"},
      {"cmd-shift-right", "shift-end"},
      {"cmd-alt-down", "cmd-meta-down"},
      {"cmd-alt-left", "cmd-meta-left"},
      {"cmd-alt-right", "cmd-meta-right"},
      {"cmd-alt-up", "cmd-meta-up"},
      {"alt-left", "ctrl-left"},
      {"alt-right", "ctrl-right"},
  };
  std::map<std::string, std::string_view> taken;  // pressed keys -> the default that has them
  for (std::string_view text : defaults) {
    std::string pressed = linux_pressed_keystroke(written(text)).displayed();
    auto [it, inserted] = taken.emplace(pressed, text);
    if (!inserted) {
      EXPECT_TRUE(same_command.contains({it->second, text}) ||
                  same_command.contains({text, it->second}))
          << text << " and " << it->second << " are both pressed as " << pressed;
    }
  }
}

// The keys GNOME, KDE and openbox (its configuration on this machine, /etc/xdg/openbox/rc.xml)
// keep for themselves never reach the program, so no default is pressed with them.
TEST(LinuxKeyBindingsTest, NoDefaultIsPressedWithAKeyTheDesktopsKeep) {
  const std::string_view desktop_keys[] = {
      // GNOME and openbox: workspaces, and windows moved to them.
      "ctrl-alt-left", "ctrl-alt-right", "ctrl-alt-up", "ctrl-alt-down",
      "ctrl-alt-shift-left", "ctrl-alt-shift-right", "ctrl-alt-shift-up", "ctrl-alt-shift-down",
      // openbox: windows sent to the next workspace.
      "alt-shift-left", "alt-shift-right", "alt-shift-up", "alt-shift-down",
      // GNOME: a terminal, the screen lock, the session; KDE: the desktops, killing a window.
      "ctrl-alt-t", "ctrl-alt-l", "ctrl-alt-delete", "ctrl-alt-escape", "ctrl-f1", "ctrl-f2",
      "ctrl-f3", "ctrl-f4",
      // All three: the window switcher, closing a window (and Alt+Space, the window menu, which
      // no binding text can name).
      "alt-tab", "alt-shift-tab", "ctrl-alt-tab", "alt-f4", "alt-escape",
  };
  // Adding a cursor above or below keeps Alt+Shift+Up/Down, where openbox sends the window to
  // another workspace: with Ctrl, Alt, Shift and Ctrl+Shift taken by the editor, the terminal
  // and the programs, no chord of the arrows is left.
  const std::set<std::string_view> no_free_key = {"ctrl-shift-up", "ctrl-shift-down"};
  std::set<std::string> kept;
  for (std::string_view text : desktop_keys) {
    base::Result<Keystroke> keys = parse_written_keystroke(text);
    ASSERT_TRUE(keys) << text;
    kept.insert(keys->displayed());
  }
  for (std::string_view text : kWrittenDefaults) {
    if (no_free_key.contains(text)) continue;
    const std::string pressed = linux_pressed_keystroke(written(text)).displayed();
    EXPECT_FALSE(kept.contains(pressed)) << text << " is pressed as " << pressed;
  }
}

// Every pressed keystroke has a stored text that reads back to it, including keys whose
// literal text is a binding text that moves.
TEST(LinuxKeyBindingsTest, EveryPressedDefaultReadsBackFromItsText) {
  const std::string_view texts[] = {
      "cmd-f",       "shift-ctrl-F", "cmd-shift-D",      "ctrl-shift-up", "cmd-up",
      "cmd-left",    "shift-cmd-{",  "cmd-alt-shift-C",  "ctrl-cmd-f",    "ctrl-cmd-l",
      "cmd-alt-up",  "cmd-ctrl-left", "alt-left",        "alt-down",      "shift-alt-left",
      "shift-ctrl-right", "cmd-ctrl-t",
      "cmd-ctrl-up", "cmd-meta-up",  "ctrl-alt-shift-E", "cmd-z",         "cmd-shift-z",
      "ctrl-z"};
  for (std::string_view text : texts) {
    Keystroke pressed = *Keystroke::parse(text);
    EXPECT_EQ(*Keystroke::parse(pressed.normalized()), pressed) << text;
  }
}

}  // namespace
}  // namespace vuvodo
