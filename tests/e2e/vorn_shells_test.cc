// The real program over bash, zsh and fish, typed into with xdotool under Xvfb: each shell
// bootstraps and its commands become blocks with their output and exit code; full-screen programs
// take the keys and give the pane back; a multi-line command is drawn, copied and stored with
// every line; the PTY follows the window's size; ctrl-c interrupts a
// command and `exit` ends the program. Then the bytes keys send to a running program, as
// `cat -v` shows them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/shells_under_test.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// A stored output without its line ends and trailing blanks.
class VornShellsTest : public VornProcessTest,
                       public ::testing::WithParamInterface<ShellUnderTest> {
 protected:
  VornShellsTest() {
    // Commands name their files through this variable, which keeps what is typed short.
    extra_environment = {{"VORN_SHELL_PATH", GetParam().path}, {"E2E_DIR", root.path().string()}};
  }

  // Starts the program and waits for its shell's first block.
  void start_ready() {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    vorn = start();
    xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    pid = pid_of(xid);
    if (!run_command(xid, "echo ready", "ready")) {
      auto ended = quit(vorn, xid);
      const std::string log = ended ? ended->stdout_bytes : ended.error().to_string();
      FAIL() << "the shell never ran a command; the end of the program's log:\n"
             << log.substr(log.size() > 12000 ? log.size() - 12000 : 0);
    }
  }

  bool runs(const std::string& program) const { return runs_below(pid, program); }

  // Starts `program` with `command` and presses `quit_keys` until it is gone; what went wrong,
  // or nothing.
  std::string start_and_quit(const std::string& command, const std::string& program,
                             const std::vector<std::string>& quit_keys) {
    type_line(xid, command);
    if (!eventually([&] { return runs(program); }, 20s)) return program + " never ran";
    // The program sets up its screen after it starts; keys before that may be flushed.
    std::this_thread::sleep_for(1s);
    for (int attempt = 0; attempt < 8 && runs(program); ++attempt) {
      for (const std::string& keys : quit_keys) {
        if (keys.starts_with("type:")) {
          (void)xdotool({"type", "--delay", "30", keys.substr(5)});
        } else {
          press(xid, keys);
        }
      }
      eventually([&] { return !runs(program); }, 3s);
    }
    return runs(program) ? program + " did not quit" : "";
  }

  pid_t pid = -1;
};

TEST_P(VornShellsTest, CommandsBecomeBlocksWithTheirOutputAndExitCode) {
  ASSERT_NO_FATAL_FAILURE(start_ready());
  ASSERT_TRUE(run_command(xid, "echo hi", "hi"));
  const auto echoed = blocks_of("echo hi");
  ASSERT_EQ(echoed.size(), 1u);
  EXPECT_EQ(trimmed(echoed[0].output), "hi");
  EXPECT_EQ(echoed[0].exit_code, 0);

  type_line(xid, "false");
  ASSERT_TRUE(eventually([&] { return !blocks_of("false").empty(); })) << "no block of false";
  EXPECT_EQ(blocks_of("false")[0].exit_code, 1);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Commands entered while the shell still starts wait for it: each runs once, in the order they
// were entered, and what is typed after a Return is a command of its own.
TEST_P(VornShellsTest, CommandsEnteredBeforeTheShellIsReadyRunOnceInOrder) {
  // The rc file holds the shell back until both commands have been entered.
  const std::string rc_file = GetParam().name == "fish"
                                  ? "config/fish/config.fish"
                                  : (GetParam().name == "zsh" ? "home/.zshrc" : "home/.bashrc");
  root.write(rc_file, "sleep 3\n");
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  (void)xdotool({"windowfocus", "--sync", xid});
  for (const char* command : {"echo early-one", "echo early-two"}) {
    (void)xdotool({"type", "--delay", "5", command});
    (void)xdotool({"key", "Return"});
  }
  // The stored commands of the blocks that ran, in order; empty while the writer holds the file.
  const auto early_commands = [&] {
    std::vector<std::string> commands;
    for (const std::string& styled : saved_values(
             "SELECT CAST(stylized_command AS TEXT) FROM blocks WHERE exit_code = 0 ORDER BY id")) {
      const std::string command = trimmed(without_sgr(styled));
      if (command.find("early") != std::string::npos) commands.push_back(command);
    }
    return commands;
  };
  ASSERT_TRUE(eventually([&] { return early_commands().size() >= 2; }, 30s))
      << ::testing::PrintToString(early_commands()) << "; " << state_of_last_started();
  // A command run after them comes after anything they ran: each of them ran once.
  ASSERT_TRUE(run_command(xid, "echo after", "after"));
  const std::vector<std::string> in_order = {"echo early-one", "echo early-two"};
  EXPECT_TRUE(eventually([&] { return early_commands() == in_order; }))
      << ::testing::PrintToString(early_commands());
  for (const std::string name : {"early-one", "early-two"}) {
    const auto ran = blocks_of("echo " + name);
    ASSERT_EQ(ran.size(), 1u) << name;
    EXPECT_EQ(trimmed(ran[0].output), name);
  }
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The pane's shell lives in the program's HOME, not the password entry's, and reads its rc file
// there: a test never runs the machine's own rc files, and the history Vorn reads is the one the
// shell writes.
TEST_P(VornShellsTest, TheShellsHomeIsTheProgramsAndItsRcFileIsReadFromThere) {
  const struct {
    std::string shell, rc_file, line;
  } rc_files[] = {
      {"bash", "home/.bashrc", "rc_read=from-home\n"},
      {"zsh", "home/.zshrc", "rc_read=from-home\n"},
      {"fish", "config/fish/config.fish", "set rc_read from-home\n"},
  };
  for (const auto& rc : rc_files) {
    if (rc.shell == GetParam().name) root.write(rc.rc_file, rc.line);
  }
  ASSERT_NO_FATAL_FAILURE(start_ready());
  const std::string home = (root.path() / "home").string();
  EXPECT_TRUE(run_command(xid, "echo \"$HOME:$rc_read\"", home + ":from-home"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_P(VornShellsTest, FullScreenProgramsTakeTheKeysAndGiveThePaneBack) {
  ASSERT_NO_FATAL_FAILURE(start_ready());
  EXPECT_EQ(start_and_quit("vim -u NONE -i NONE", "vim", {"Escape", "type::q!", "Return"}), "");
  EXPECT_TRUE(run_command(xid, "echo after-vim", "after-vim"));
  EXPECT_EQ(start_and_quit("htop", "htop", {"q"}), "");
  EXPECT_TRUE(run_command(xid, "echo after-htop", "after-htop"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A command that prints `text` on a background of `colour`, where the window shows it.
std::string print_in_colour(Rgb colour, const std::string& text) {
  return "printf '\\033\\13348;2;" + std::to_string(colour.r) + ";" + std::to_string(colour.g) +
         ";" + std::to_string(colour.b) + "m%s\\033\\1330m\\n' " + text;
}

// Typed with Shift+Return between its lines. The block draws every line of it above its output,
// as many rows as a one-line block with the same output draws more; Copy Command copies every
// line, and the stored block holds every line.
TEST_P(VornShellsTest, AMultiLineCommandIsDrawnCopiedAndStoredWithEveryLine) {
  constexpr Rgb kBefore{200, 30, 40}, kMultiLine{30, 160, 60}, kOneLine{40, 60, 200};
  // The quotes are typed as they stand, without their closing partner.
  write_user_defaults({{"AutocompleteSymbols", "false"}});
  ASSERT_NO_FATAL_FAILURE(start_ready());
  // Coloured output is stored a cell at a time: the plain "zero" tells that the command ran.
  ASSERT_TRUE(run_command(xid, "echo zero; " + print_in_colour(kBefore, "before"), "zero"));
  const std::vector<std::string> lines = {"echo one", "echo two", print_in_colour(kMultiLine, "multi")};
  (void)xdotool({"windowfocus", "--sync", xid});
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) press(xid, "shift+Return");
    (void)xdotool({"type", "--delay", "30", lines[i]});
  }
  press(xid, "Return");
  ASSERT_TRUE(eventually([&] { return !blocks_of("multi").empty(); }, 30s))
      << state_of_last_started();
  ASSERT_TRUE(run_command(xid, "echo one; echo two; " + print_in_colour(kOneLine, "single"), "two"));

  const std::optional<Box> before = settled_place_of(xvfb.name(), xid, kBefore);
  const std::optional<Box> multi = settled_place_of(xvfb.name(), xid, kMultiLine);
  const std::optional<Box> single = settled_place_of(xvfb.name(), xid, kOneLine);
  ASSERT_TRUE(before && multi && single) << "the printed lines are not on screen";
  const int row = before->bottom - before->top + 1;
  const int multi_block = multi->top - before->top;
  const int single_block = single->top - multi->top;
  EXPECT_NEAR(multi_block - single_block, 2 * row, 2)
      << "a row is " << row << " px; the multi-line block's " << multi_block
      << " px, the one-line block's " << single_block << " px";

  // The block menu's first row is "Copy Command".
  click_at(xid, multi->center_x(), multi->center_y(), 3);
  std::this_thread::sleep_for(500ms);
  press(xid, "Down");
  press(xid, "Return");
  const std::string command = lines[0] + "\n" + lines[1] + "\n" + lines[2];
  std::string copied;
  EXPECT_TRUE(eventually([&] { return trimmed(copied = clipboard()) == command; }))
      << "clipboard: " << copied;

  std::vector<std::string> stored;
  for (const std::string& styled : saved_values("SELECT CAST(stylized_command AS TEXT) FROM blocks")) {
    const std::string plain = trimmed(without_sgr(styled));
    if (plain.find("multi") != std::string::npos) stored.push_back(plain);
  }
  EXPECT_EQ(stored, std::vector<std::string>{lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2]});
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_P(VornShellsTest, ResizingTheWindowChangesTheTerminalSizeOncePerNewSize) {
  ASSERT_NO_FATAL_FAILURE(start_ready());
  const fs::path sizes = root.path() / "sizes";
  const fs::path ready = root.path() / "watching";
  // A foreground program that notes the size on each SIGWINCH.
  type_line(xid,
            "bash -c 'trap \"stty size >> $E2E_DIR/sizes\" WINCH; touch $E2E_DIR/watching; "
            "while :; do sleep 0.1; done'");
  ASSERT_TRUE(eventually([&] { return fs::exists(ready); }, 15s)) << "the watcher never started";
  std::this_thread::sleep_for(300ms);

  const auto reported = [&] {
    std::ifstream in(sizes);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  };
  const std::pair<int, int> window_sizes[] = {{1000, 640}, {1200, 760}, {760, 520}};
  for (size_t resized = 0; resized < std::size(window_sizes); ++resized) {
    const auto [width, height] = window_sizes[resized];
    (void)xdotool({"windowsize", xid, std::to_string(width), std::to_string(height)});
    ASSERT_TRUE(eventually([&] { return reported().size() > resized; }))
        << "no new size after " << width << "x" << height;
    // A second report of the same size would come within this time.
    std::this_thread::sleep_for(1s);
    const std::vector<std::string> lines = reported();
    ASSERT_EQ(lines.size(), resized + 1) << ::testing::PrintToString(lines);
    if (resized > 0) {
      EXPECT_NE(lines[resized], lines[resized - 1]);
    }
  }
  const std::vector<std::string> seen = reported();
  // Rows and columns follow the window: the second is the largest, the third the smallest.
  const auto rows_columns = [](const std::string& line) {
    std::pair<int, int> size{};
    std::istringstream(line) >> size.first >> size.second;
    return size;
  };
  const auto first = rows_columns(seen[0]), second = rows_columns(seen[1]),
             third = rows_columns(seen[2]);
  EXPECT_GT(second.first, first.first);
  EXPECT_GT(second.second, first.second);
  EXPECT_LT(third.first, first.first);
  EXPECT_LT(third.second, first.second);

  press(xid, "ctrl+c");
  const bool ran = run_command(xid, "echo after-resizes", "after-resizes");
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ran) << output_of(*ended);
}

// The first window's first shell starts before the window is laid out, at a guessed size: once
// it runs, it has the size of the pane it shows in, which a tab opened later has too.
TEST_P(VornShellsTest, TheFirstShellHasThePaneSizeThatALaterTabsShellHas) {
  ASSERT_NO_FATAL_FAILURE(start_ready());
  const auto size_in_focused_pane = [&](const std::string& marker) {
    const std::string command = "stty size; echo " + marker;
    if (!run_command(xid, command, marker)) return std::string("no output");
    const std::vector<std::string> outputs = outputs_of(command);
    std::istringstream lines(outputs.back());
    std::string size;
    std::getline(lines, size);
    return size;
  };
  const std::string first = size_in_focused_pane("first-size");
  press(xid, "ctrl+shift+t");
  ASSERT_TRUE(saved_tabs_become(2));
  const std::string later = size_in_focused_pane("later-size");
  EXPECT_EQ(first, later);
  int rows = 0;
  int columns = 0;
  EXPECT_EQ(std::sscanf(first.c_str(), "%d %d", &rows, &columns), 2) << first;
  EXPECT_GT(rows, 1);
  EXPECT_GT(columns, 2);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_P(VornShellsTest, CtrlCInterruptsACommandAndExitEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(start_ready());
  type_line(xid, "sleep 100");
  ASSERT_TRUE(eventually([&] { return runs("sleep"); }, 15s)) << "sleep never ran";
  std::this_thread::sleep_for(300ms);
  press(xid, "ctrl+c");
  EXPECT_TRUE(eventually([&] { return !runs("sleep"); }, 3s)) << "sleep was not interrupted";
  EXPECT_TRUE(eventually([&] { return !blocks_of("sleep 100").empty(); }, 5s));
  if (const auto slept = blocks_of("sleep 100"); !slept.empty()) {
    EXPECT_NE(slept[0].exit_code, 0);
  }
  const auto after = std::chrono::steady_clock::now();
  EXPECT_TRUE(run_command(xid, "echo after-sleep", "after-sleep"));
  EXPECT_LT(std::chrono::steady_clock::now() - after, 10s);

  type_line(xid, "exit");
  ASSERT_EQ(vorn.wait_for(30s), std::future_status::ready) << "still running after exit";
  auto ended = vorn.get();
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

INSTANTIATE_TEST_SUITE_P(Shells, VornShellsTest, ::testing::ValuesIn(kShellsUnderTest), shell_name);

// The shells that continue an unfinished line at a prompt of their own ("> ").
using VornContinuationTest = VornShellsTest;

// A command left unfinished (an open quote) and cancelled with ctrl-c at the continuation
// prompt is kept as it was typed: the prompt and the "^C" the shell echoes are none of it.
TEST_P(VornContinuationTest, ACommandCancelledAtTheContinuationPromptIsKeptAsTyped) {
  write_user_defaults({{"AutocompleteSymbols", "false"}});
  ASSERT_NO_FATAL_FAILURE(start_ready());
  const std::string command = "echo \"unfinished";
  type_line(xid, command);
  // The shell shows its continuation prompt once it has read the line.
  std::this_thread::sleep_for(1s);
  press(xid, "ctrl+c");
  std::vector<std::string> stored;
  const auto stored_commands = [&] {
    stored.clear();
    for (const std::string& styled :
         saved_values("SELECT CAST(stylized_command AS TEXT) FROM blocks")) {
      const std::string plain = trimmed(without_sgr(styled));
      if (plain.find("unfinished") != std::string::npos) stored.push_back(plain);
    }
    return !stored.empty();
  };
  ASSERT_TRUE(eventually(stored_commands, 20s)) << "the cancelled command was never stored";
  EXPECT_EQ(stored, std::vector<std::string>{command});
  // The shell is back at its prompt and runs the next command.
  EXPECT_TRUE(run_command(xid, "echo after-cancel", "after-cancel"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

INSTANTIATE_TEST_SUITE_P(Shells, VornContinuationTest,
                         ::testing::Values(kShellsUnderTest[0], kShellsUnderTest[1]), shell_name);

struct KeyBytes {
  std::string name;
  std::string keys;  // xdotool's name
  bool application_cursor;
  std::string bytes;
};

// The caret notation `cat -v` prints control bytes in.
std::string caret_form(const std::string& bytes) {
  std::string shown;
  for (const char byte : bytes) {
    if (byte == 0x7f) {
      shown += "^?";
    } else if (static_cast<unsigned char>(byte) < 0x20) {
      shown += {'^', static_cast<char>(byte + 0x40)};
    } else {
      shown += byte;
    }
  }
  return shown;
}

class VornKeyBytesTest : public VornProcessTest {};

// The line discipline is made to pass every byte as it comes and echo none, so `cat -v` shows
// exactly what the key wrote; `head` ends it after those bytes. `tput smkx` turns application
// cursor keys on (typed, an opening bracket would get its closing one from the input).
TEST_F(VornKeyBytesTest, KeysReachARunningProgramAsTheirBytes) {
  const KeyBytes cases[] = {
      {"left", "Left", false, "\x1b[D"},         {"app-left", "Left", true, "\x1bOD"},
      {"home", "Home", false, "\x1b[H"},         {"insert", "Insert", false, "\x1b[2~"},
      {"delete", "Delete", false, "\x1b[3~"},    {"backspace", "BackSpace", false, "\x7f"},
      {"numpad-enter", "KP_Enter", false, "\r"},
  };
  extra_environment = {{"E2E_DIR", root.path().string()}};
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo ready", "ready"));

  for (const KeyBytes& key : cases) {
    SCOPED_TRACE(key.name);
    const std::string marker = "ready-" + key.name;
    type_line(xid, std::string(key.application_cursor ? "tput smkx; " : "") +
                       "stty -icanon -echo -icrnl; touch $E2E_DIR/" + marker + "; head -c " +
                       std::to_string(key.bytes.size()) + " | cat -v; stty icanon echo icrnl" +
                       (key.application_cursor ? "; tput rmkx" : ""));
    ASSERT_TRUE(eventually([&] { return fs::exists(root.path() / marker); }, 15s));
    // A key pressed before the command counts as running goes to the input and writes
    // nothing, so it is pressed again until the block ends.
    bool finished = false;
    for (int attempt = 0; attempt < 8 && !finished; ++attempt) {
      std::this_thread::sleep_for(1s);
      press(xid, key.keys);
      finished = eventually([&] { return !blocks_of(marker).empty(); }, 3s);
    }
    ASSERT_TRUE(finished) << "the key never reached cat";
    EXPECT_EQ(trimmed(blocks_of(marker)[0].output), caret_form(key.bytes));
  }
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
