// The keys of the real program under Xvfb as a Linux user presses them: the program's own
// commands are Ctrl+Shift (Super is the window manager's, plain Ctrl the shell's), Alt is Meta
// for the shell and the command editor, the command editor's edit keys are those of Linux text
// fields, and a wheel notch moves three lines.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

class VornLinuxKeysTest : public VornProcessTest {
 protected:
  // Types `text`, presses each of `keys` and then Return.
  void type_with_keys(const std::string& text, const std::vector<std::string>& keys) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"type", "--delay", "30", text});
    for (const std::string& key : keys) (void)xdotool({"key", "--delay", "60", key});
    (void)xdotool({"key", "Return"});
  }

  bool some_output_of_holds(const std::string& command, const std::string& expected) const {
    return eventually([&] {
      for (const std::string& output : outputs_of(command)) {
        if (output.find(expected) != std::string::npos) return true;
      }
      return false;
    });
  }

  // Runs a program that reads `count` raw bytes on the alternate screen, presses `keys` once it
  // reads, and expects the bytes it read to be `codes` (as od writes them: " 1b 19").
  void expect_program_reads(int count, const std::vector<std::string>& keys,
                            const std::string& codes) {
    const fs::path ready = root.path() / ("raw-" + std::to_string(++readers_));
    const std::string tag = "codes" + std::to_string(readers_) + ":";
    const std::string reader = "printf '\\e[?1049h'; stty raw -echo; : >" + ready.string() +
                               "; x=$(dd bs=1 count=" + std::to_string(count) +
                               " 2>/dev/null | od -An -tx1); stty sane; printf '\\e[?1049l'; "
                               "echo \"" + tag + "$x\"";
    type_line(xid, reader);
    ASSERT_TRUE(eventually([&] { return fs::exists(ready); })) << "the reader never started";
    std::this_thread::sleep_for(1s);
    std::vector<std::string> pressed = {"key", "--delay", "100"};
    pressed.insert(pressed.end(), keys.begin(), keys.end());
    (void)xdotool(pressed);
    EXPECT_TRUE(some_output_of_holds(tag, tag + codes))
        << fmt::format("{}", fmt::join(keys, " ")) << ": "
        << fmt::format("{}", fmt::join(outputs_of(tag), " | "));
  }

  int readers_ = 0;
};

// The cases a window manager changes: focus, activation and the window's size come from it.
using VornLinuxKeysUnderWindowManagerTest = UnderWindowManager<VornLinuxKeysTest>;

TEST_F(VornLinuxKeysTest, CtrlShiftIsTheProgramsKeysAndTheShellKeepsCtrl) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  ASSERT_TRUE(saved_tabs_become(1));

  press(xid, "ctrl+shift+t");
  EXPECT_TRUE(saved_tabs_become(2)) << saved_tabs();
  // Super belongs to the window manager: it opens nothing here.
  press(xid, "super+t");
  EXPECT_TRUE(run_command(xid, "echo after-super", "after-super"));
  EXPECT_EQ(saved_tabs(), 2);

  // Plain Ctrl+C reaches the shell: it ends a command that would run for minutes.
  type_line(xid, "sleep 300");
  // Until the command runs, keys belong to the command editor (where Ctrl+C clears it).
  const pid_t vorn_pid = pid_of(xid);
  ASSERT_TRUE(eventually([&] { return runs_below(vorn_pid, "sleep"); })) << "sleep never ran";
  std::this_thread::sleep_for(1s);
  press(xid, "ctrl+c");
  EXPECT_TRUE(eventually([&] { return !runs_below(vorn_pid, "sleep"); })) << "sleep still runs";
  EXPECT_TRUE(run_command(xid, "echo after-interrupt", "after-interrupt"));

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornLinuxKeysTest, AltIsMetaForTheEditorAndTheShell) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));

  // In the command editor Alt+B goes back a word: the X lands before "two".
  type_with_keys("echo one two", {"alt+b", "X"});
  EXPECT_TRUE(some_output_of_holds("echo one Xtwo", "one Xtwo"));

  // A running program reads Alt+B and Alt+. as ESC-prefixed keys.
  type_line(xid, "cat -v");
  ASSERT_TRUE(eventually([&] { return runs_below(pid_of(xid), "cat"); })) << "cat never ran";
  std::this_thread::sleep_for(1s);
  (void)xdotool({"key", "--delay", "60", "alt+b", "alt+period", "Return", "ctrl+d"});
  EXPECT_TRUE(some_output_of_holds("cat -v", "^[b^[."))
      << fmt::format("{}", fmt::join(outputs_of("cat -v"), " | "));

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The command input edits as Linux text fields do: Ctrl+Z undoes and Ctrl+Shift+Z redoes,
// Ctrl+Left and Ctrl+Right move by word, Shift+Home selects to the line start. Ctrl+Z still
// stops a running program.
TEST_F(VornLinuxKeysUnderWindowManagerTest, TheCommandInputEditsAsLinuxTextFields) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  struct Case {
    std::string typed;
    std::vector<std::string> keys;
    std::string command;  // as it runs
    std::string output;
  };
  const std::vector<Case> cases = {
      // Ctrl+W cuts the word, Ctrl+Z brings it back.
      {"echo kept", {"ctrl+w", "ctrl+z"}, "echo kept", "kept"},
      // Undone and redone: the cut stays.
      {"echo gone",
       {"ctrl+w", "ctrl+z", "ctrl+shift+z", "r", "e", "d", "o", "n", "e"},
       "echo redone",
       "redone"},
      {"echo one two", {"ctrl+Left", "ctrl+Left", "ctrl+Right", "X"}, "echo oneX two", "oneX two"},
      // Shift+Home selects back to the line start: the selection is copied and pasted at the
      // end.
      {"echo abc def",
       {"Left", "Left", "Left", "shift+Home", "ctrl+shift+c", "End", "space", "ctrl+shift+v"},
       "echo abc def echo abc",
       "abc def echo abc"},
  };
  for (const Case& c : cases) {
    type_with_keys(c.typed, c.keys);
    EXPECT_TRUE(some_output_of_holds(c.command, c.output))
        << c.typed << ": " << fmt::format("{}", fmt::join(outputs_of("echo"), " | "));
  }

  type_line(xid, "sleep 300");
  const pid_t vorn_pid = pid_of(xid);
  ASSERT_TRUE(eventually([&] { return runs_below(vorn_pid, "sleep"); })) << "sleep never ran";
  std::this_thread::sleep_for(1s);
  press(xid, "ctrl+z");
  EXPECT_TRUE(run_command(xid, "jobs", "Stopped")) << "Ctrl+Z did not stop the program";
  EXPECT_TRUE(run_command(xid, "kill -9 %1; echo killed", "killed"));

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Under openbox, which keeps Ctrl+Alt with the arrows for its workspaces, Alt and the arrows
// move between split panes and Alt+Shift with H and L moves the divider between them.
TEST_F(VornLinuxKeysUnderWindowManagerTest, AltArrowsSwitchSplitPanesAndAltShiftMovesTheDivider) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  const std::vector<SavedPane> alone = saved_panes_become(1);
  ASSERT_EQ(alone.size(), 1u);
  const std::string left = alone[0].uuid;
  press(xid, "ctrl+shift+d");
  const std::vector<SavedPane> split = saved_panes_become(2);
  ASSERT_EQ(split.size(), 2u) << "Ctrl+Shift+D split nothing";
  ASSERT_TRUE(eventually([&] { return !active_pane().empty() && active_pane() != left; }));
  const std::string right = active_pane();
  ASSERT_TRUE(run_command(xid, "echo right-ready", "right-ready"));

  press(xid, "alt+Left");
  EXPECT_TRUE(eventually([&] { return active_pane() == left; })) << "Alt+Left kept the right pane";
  press(xid, "alt+Right");
  EXPECT_TRUE(eventually([&] { return active_pane() == right; })) << "Alt+Right kept the left pane";

  const auto left_share = [&] {
    for (const SavedPane& pane : saved_panes()) {
      if (pane.uuid == left) return pane.flex;
    }
    return 0.0;
  };
  const double before = left_share();
  press(xid, "alt+shift+h");
  EXPECT_TRUE(eventually([&] { return left_share() < before - 0.01; }))
      << "Alt+Shift+H left the divider at " << before;
  const double moved = left_share();
  press(xid, "alt+shift+l");
  EXPECT_TRUE(eventually([&] { return left_share() > moved + 0.01; }))
      << "Alt+Shift+L left the divider at " << moved;

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The cursor keys with Shift, Alt and Ctrl, and the page keys, reach a program that runs in the
// pane as the bytes xterm sends, in the normal and the application cursor-key form.
TEST_F(VornLinuxKeysTest, CursorKeysWithTheirModifiersReachARunningProgram) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  struct Key {
    std::string pressed;
    std::string normal;  // as cat -v shows it
    std::string application;
  };
  const std::vector<Key> keys = {
      {"Up", "^[[A", "^[OA"},
      {"Down", "^[[B", "^[OB"},
      {"Right", "^[[C", "^[OC"},
      {"Left", "^[[D", "^[OD"},
      {"Home", "^[[H", "^[OH"},
      {"End", "^[[F", "^[OF"},
      {"shift+Up", "^[[1;2A", "^[[1;2A"},
      {"shift+Down", "^[[1;2B", "^[[1;2B"},
      {"shift+Left", "^[[1;2D", "^[[1;2D"},
      {"shift+Home", "^[[1;2H", "^[[1;2H"},
      {"shift+End", "^[[1;2F", "^[[1;2F"},
      {"alt+Up", "^[[1;3A", "^[[1;3A"},
      {"alt+Down", "^[[1;3B", "^[[1;3B"},
      {"alt+shift+Down", "^[[1;4B", "^[[1;4B"},
      {"ctrl+Up", "^[[1;5A", "^[[1;5A"},
      {"ctrl+Down", "^[[1;5B", "^[[1;5B"},
      {"ctrl+Right", "^[[1;5C", "^[[1;5C"},
      {"Prior", "^[[5~", "^[[5~"},
      {"Next", "^[[6~", "^[[6~"},
  };
  const struct {
    std::string command;
    std::string Key::*expected;
  } modes[] = {
      {"cat -v", &Key::normal},
      // Mode 1 set by the program itself, as full-screen programs do, then put back.
      {"printf '\\e[?1h'; cat -v; printf '\\e[?1l'", &Key::application},
  };
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.command);
    const size_t cats_before = processes_below(pid_of(xid), "cat");
    type_line(xid, mode.command);
    ASSERT_TRUE(eventually([&] { return processes_below(pid_of(xid), "cat") > cats_before; }))
        << "cat never ran";
    std::this_thread::sleep_for(1s);
    std::string expected;
    for (const Key& key : keys) {
      (void)xdotool({"key", "--delay", "60", key.pressed});
      expected += key.*mode.expected;
    }
    (void)xdotool({"key", "--delay", "60", "Return", "ctrl+d"});
    EXPECT_TRUE(some_output_of_holds(mode.command, expected))
        << "expected " << expected << "\n"
        << fmt::format("{}", fmt::join(outputs_of(mode.command), " | "));
  }

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Vim moves with the arrows: Down Down and an insert land on the third line, Up on the second.
TEST_F(VornLinuxKeysTest, VimMovesWithTheArrowKeys) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  const fs::path file = root.path() / "f.txt";
  {
    std::ofstream out(file);
    out << "one\ntwo\nthree\n";
  }
  type_line(xid, "vim -u NONE -i NONE " + file.string());
  ASSERT_TRUE(eventually([&] { return runs_below(pid_of(xid), "vim"); })) << "vim never ran";
  std::this_thread::sleep_for(2s);
  (void)xdotool(
      {"key", "--delay", "150", "Down", "Down", "i", "X", "Escape", "Up", "i", "Y", "Escape"});
  (void)xdotool({"type", "--delay", "60", ":wq"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return !runs_below(pid_of(xid), "vim"); })) << "vim still runs";
  EXPECT_EQ(file_text(file), "one\nYtwo\nXthree\n");

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// On the alternate screen Ctrl+3 and Ctrl+8 are ESC and DEL, whatever the window binds to
// Ctrl+digit at the prompt, and Up is the cursor key.
TEST_F(VornLinuxKeysTest, CtrlDigitsAreControlCodesOnTheAlternateScreen) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  const fs::path ready = root.path() / "raw";
  const std::string reader = "printf '\\e[?1049h'; stty raw -echo; : >" + ready.string() +
                             "; x=$(dd bs=1 count=5 2>/dev/null | od -An -tx1); stty sane; "
                             "printf '\\e[?1049l'; echo \"codes:$x\"";
  type_line(xid, reader);
  ASSERT_TRUE(eventually([&] { return fs::exists(ready); })) << "the reader never started";
  std::this_thread::sleep_for(1s);
  (void)xdotool({"key", "--delay", "100", "ctrl+3", "ctrl+8", "Up"});
  EXPECT_TRUE(some_output_of_holds("codes:", "codes: 1b 7f 1b 5b 41"))
      << fmt::format("{}", fmt::join(outputs_of("codes:"), " | "));

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Ctrl+Alt with a letter reaches a program as ESC and the control byte, as in xterm.
TEST_F(VornLinuxKeysTest, CtrlAltLettersReachAProgramAsEscapeAndTheControlByte) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  expect_program_reads(4, {"ctrl+alt+y", "ctrl+alt+a"}, " 1b 19 1b 01");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Shift swaps the keypad's digits and navigation keys, as X does: with Num Lock off Shift+End
// types 1, into the command input and into a running program; with Num Lock on the keypad types
// digits and Shift+1 is End.
TEST_F(VornLinuxKeysTest, ShiftSwapsTheKeypadsDigitsAndNavigationKeys) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  type_with_keys("echo kp", {"shift+KP_End", "shift+KP_Down", "shift+KP_Begin", "shift+KP_Delete"});
  EXPECT_TRUE(some_output_of_holds("echo kp", "kp125."))
      << fmt::format("{}", fmt::join(outputs_of("echo kp"), " | "));
  expect_program_reads(5, {"shift+KP_Next", "shift+KP_Left", "KP_Up"}, " 33 34 1b 5b 41");

  (void)xdotool({"key", "Num_Lock"});
  expect_program_reads(5, {"KP_End", "KP_Prior", "shift+KP_End"}, " 31 39 1b 5b 46");
  (void)xdotool({"key", "Num_Lock"});

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A program on the alternate screen without mouse reports gets the wheel as arrow keys, one a
// line: ten notches up are thirty lines. The wheel turns once the window shows the alternate
// screen (the cells the program paints there), and a q after the notches ends the count.
TEST_F(VornLinuxKeysTest, TenWheelNotchesScrollThirtyLines) {
  ASSERT_NO_FATAL_FAILURE(open_ready("keys-ready"));
  constexpr Rgb kAltScreenCells{10, 200, 30};
  const std::string counter =
      "printf '\\e[?1049h\\033\\13348;2;10;200;30m%8s\\033\\1330m' ''; "
      "n=0; while IFS= read -rsn1 c && [ \"$c\" != q ]; do "
      "[ \"$c\" = A ] && n=$((n+1)); done; printf '\\e[?1049l'; echo wheel-ups=$n";
  type_line(xid, counter);
  ASSERT_TRUE(settled_place_of(xvfb.name(), xid, kAltScreenCells))
      << "the alternate screen never showed";
  const auto [width, height] = window_size(xid);
  (void)xdotool(
      {"mousemove", "--window", xid, std::to_string(width / 2), std::to_string(height / 2)});
  (void)xdotool({"click", "--repeat", "10", "--delay", "50", "4"});
  (void)xdotool({"key", "q"});
  EXPECT_TRUE(some_output_of_holds("wheel-ups", "wheel-ups=30"))
      << fmt::format("{}", fmt::join(outputs_of("wheel-ups"), " | "));

  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
