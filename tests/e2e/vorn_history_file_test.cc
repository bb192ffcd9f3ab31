// The real program over a zsh that names no history file: the history Vorn offers on Up comes
// from the shell's own file at its default place in the user's home.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

class VornHistoryFileTest : public VornProcessTest {
 protected:
  VornHistoryFileTest() {
    // zsh names no history file of its own, so its default ~/.zsh_history is the one read.
    extra_environment = {{"VORN_SHELL_PATH", "/bin/zsh"}, {"HISTFILE", ""}};
  }
};

TEST_F(VornHistoryFileTest, UpOffersTheCommandsOfTheShellsDefaultHistoryFile) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  // The command prints what its text does not hold, so only running it makes the output.
  root.write("home/.zsh_history", ": 1700000000:0;echo from-the-file-$((6 * 7))\n");
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(eventually([&] { return shells_ready(); }, 30s)) << "the shell never bootstrapped";

  // Up brings the file's last command into the empty input; Return runs it (a first Return may
  // only take the history menu's choice). The file is read once the shell has bootstrapped, off
  // the main thread: an Up before that finds nothing yet, and is pressed again.
  const std::string command = "echo from-the-file";
  const auto ran = [&] {
    for (const std::string& output : outputs_of(command)) {
      if (output.find("from-the-file-42") != std::string::npos) return true;
    }
    return false;
  };
  for (int attempt = 0; attempt < 5 && !ran(); ++attempt) {
    press(xid, "Up");
    std::this_thread::sleep_for(1s);
    for (int presses = 0; presses < 2 && !ran(); ++presses) {
      press(xid, "Return");
      (void)eventually(ran, 4s);
    }
  }
  const bool found = ran();
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(found) << output_of(*ended);
}

}  // namespace
}  // namespace vorn::e2e
