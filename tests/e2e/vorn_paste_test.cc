// Pastes of the real program under Xvfb, with xclip owning the clipboard as another application
// would: contents far larger than the X server hands over in one piece reach the running
// program whole, a paste of one very long line into the command input keeps the window quick
// and runs when Return is pressed, and a paste whose owner never answers is reported in the
// window. Keys typed while a paste is read reach the program after the pasted text.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"
#include "ui/platform/linux/testing/xclip_owner.h"

// Last: Xlib's macros would rename what comes after them.
#include "ui/platform/linux/testing/late_selection_owner.h"
#include <X11/Xlib.h>

namespace vorn::e2e {
namespace {

class VornPasteTest : public VornProcessTest {};

// Lines short enough for the line discipline's canonical mode, ending with a newline.
std::string lines_of(std::size_t size) {
  std::string text;
  text.reserve(size + 32);
  for (std::size_t i = 0; text.size() < size; ++i)
    text += "pasted line " + std::to_string(i) + "\n";
  text.resize(size - 1);
  text += '\n';
  return text;
}

// `cat` writes what reaches it to a file; with the echo off the window shows none of it.
TEST_F(VornPasteTest, ALargePasteReachesTheRunningProgramWhole) {
  extra_environment = {{"E2E_DIR", root.path().string()}};
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo ready", "ready"));

  for (const std::size_t size : {std::size_t{1} << 20, std::size_t{10} << 20}) {
    SCOPED_TRACE(size);
    const std::string name = std::to_string(size);
    const std::string text = lines_of(size);
    const fs::path source = root.write("copied-" + name + ".txt", text);
    vuvodo::linux_platform::testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", source.string());
    const fs::path pasted = root.path() / ("pasted-" + name + ".txt");
    type_line(xid, "stty -echo; touch $E2E_DIR/ready-" + name + "; cat > $E2E_DIR/pasted-" + name +
                       ".txt; stty echo");
    ASSERT_TRUE(eventually([&] { return fs::exists(root.path() / ("ready-" + name)); }, 15s));
    // A key pressed before the command counts as running goes to the input.
    std::this_thread::sleep_for(1s);
    press(xid, "ctrl+shift+v");
    const bool whole = eventually(
        [&] {
          std::error_code error;
          return fs::file_size(pasted, error) == size;
        },
        60s);
    press(xid, "ctrl+d");
    ASSERT_TRUE(whole) << "pasted " << (fs::exists(pasted) ? fs::file_size(pasted) : 0) << " bytes";
    EXPECT_TRUE(root.read(pasted.filename().string()) == text);
    ASSERT_TRUE(eventually([&] { return !blocks_of("pasted-" + name).empty(); }, 15s));
  }
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A raw-mode reader in the window, on the shell's line and on the alternate screen: the keys
// typed while the clipboard's owner takes its time reach it after the pasted text.
TEST_F(VornPasteTest, KeysTypedWhileAPasteIsReadReachTheProgramAfterIt) {
  extra_environment = {{"E2E_DIR", root.path().string()}};
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo ready", "ready"));

  struct Case {
    const char* name;
    bool alternate_screen;
  };
  const std::string pasted = "PASTED";
  const std::string typed = "typed";
  for (const Case c : {Case{"line", false}, Case{"alternate screen", true}}) {
    SCOPED_TRACE(c.name);
    const std::string name = c.alternate_screen ? "alt" : "line";
    vuvodo::linux_platform::testing::LateSelectionOwner owner(xvfb.name(), pasted, 1500ms);
    ASSERT_TRUE(owner.owns());
    const std::string screen_on = c.alternate_screen ? "printf '\\e[?1049h'; " : "";
    const std::string screen_off = c.alternate_screen ? "; printf '\\e[?1049l'" : "";
    type_line(xid, screen_on + "stty raw -echo; touch $E2E_DIR/ready-" + name + "; head -c " +
                       std::to_string(pasted.size() + typed.size()) + " > $E2E_DIR/got-" + name +
                       "; stty sane" + screen_off);
    ASSERT_TRUE(eventually([&] { return fs::exists(root.path() / ("ready-" + name)); }, 15s));
    // A key pressed before the command counts as running goes to the input.
    std::this_thread::sleep_for(1s);
    press(xid, "ctrl+shift+v");
    ASSERT_TRUE(eventually([&] { return owner.asked(); }, 15s)) << "the paste read nothing";
    (void)xdotool({"type", "--delay", "30", typed});
    const fs::path got = root.path() / ("got-" + name);
    EXPECT_TRUE(eventually([&] {
      std::error_code error;
      return fs::file_size(got, error) == pasted.size() + typed.size();
    }));
    EXPECT_EQ(root.read(got.filename().string()), pasted + typed);
    ASSERT_TRUE(run_command(xid, "echo after-" + name, "after-" + name));
  }
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// How many pixels of two shots of one window differ.
std::size_t pixels_changed(const Screenshot& before, const Screenshot& after) {
  if (before.width() != after.width() || before.height() != after.height()) return SIZE_MAX;
  std::size_t changed = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) changed += before.at(x, y) != after.at(x, y);
  }
  return changed;
}

// 10 MiB on one line, pasted into the command input: the input shows it, keys typed after it
// reach the line's end, and Return hands the whole line to the shell. What the program holds for
// it is measured by bench/memory on the release build: here the sanitizer's quarantine of freed
// memory would count too.
TEST_F(VornPasteTest, AOneLinePasteOfTenMebibytesRunsWithReturn) {
  extra_environment = {{"E2E_DIR", root.path().string()}};
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo ready", "ready"));

  constexpr std::size_t kValue = std::size_t{10} << 20;
  const fs::path source = root.write("line.txt", "x=" + std::string(kValue, 'a'));
  vuvodo::linux_platform::testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", source.string());
  const std::optional<Screenshot> before = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(before.has_value());
  press(xid, "ctrl+shift+v");
  // The input shows the line's end once the paste has landed: a row of text where it was empty.
  ASSERT_TRUE(eventually(
      [&] {
        const std::optional<Screenshot> now = Screenshot::of(xvfb.name(), xid);
        return now && pixels_changed(*before, *now) > 500;
      },
      60s));

  // Typed at the line's end and run with it, as a user would finish the command.
  type_line(xid, "; echo ${#x} > $E2E_DIR/length");
  ASSERT_TRUE(eventually([&] { return fs::exists(root.path() / "length"); }, 120s))
      << state_of_last_started();
  EXPECT_EQ(trimmed(root.read("length")), std::to_string(kValue));
  EXPECT_TRUE(run_command(xid, "echo after-the-line", "after-the-line"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The window says why nothing was pasted, in an error toast; the desktop is not asked.
TEST_F(VornPasteTest, APasteWhoseOwnerNeverAnswersIsReportedInTheWindow) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo ready", "ready"));
  const std::optional<Screenshot> before = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(before.has_value());

  // Another client takes the clipboard and then reads none of its events.
  Display* silent = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(silent, nullptr);
  const Window owner = XCreateSimpleWindow(silent, DefaultRootWindow(silent), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(silent, XInternAtom(silent, "CLIPBOARD", False), owner, CurrentTime);
  XSync(silent, False);

  press(xid, "ctrl+shift+v");
  std::optional<Screenshot> after;
  const bool shown = eventually(
      [&] {
        after = Screenshot::of(xvfb.name(), xid);
        return after && after->error_toast_pixels() > before->error_toast_pixels() + 2000;
      },
      30s);
  if (!shown && after) after->save_for_failure("no-paste-toast");
  EXPECT_TRUE(shown) << "no toast in the window";
  // The window went on working.
  EXPECT_TRUE(run_command(xid, "echo after-the-paste", "after-the-paste"));
  XCloseDisplay(silent);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A middle click on the input's prompt row pastes the primary selection, as one on the line
// under it does: the pasted command then runs with Return.
TEST_F(VornPasteTest, AMiddleClickOnThePromptPastesThePrimarySelection) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo ready", "ready"));
  const fs::path source = root.write("selected.txt", "echo pasted-from-primary");
  vuvodo::linux_platform::testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", source.string(),
                                                    "primary");
  // The input's own prompt, the working directory drawn in the dark theme's magenta.
  const std::optional<Screenshot> shown = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(shown.has_value());
  const std::optional<Box> prompt =
      shown->find({0xFF, 0x8F, 0xFD}, Box{0, shown->height() / 2, 400, shown->height() - 1});
  ASSERT_TRUE(prompt.has_value()) << "no prompt in the input";
  click_at(xid, prompt->center_x(), prompt->center_y(), 2);
  // The paste is read off the main thread: Return waits until the input shows the command.
  EXPECT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = Screenshot::of(xvfb.name(), xid);
    return now && pixels_changed(*shown, *now) > 200;
  })) << "the input shows nothing pasted";
  press(xid, "Return");
  EXPECT_TRUE(eventually([&] {
    for (const std::string& output : outputs_of("pasted-from-primary")) {
      if (trimmed(output) == "pasted-from-primary") return true;
    }
    return false;
  })) << "nothing was pasted";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
