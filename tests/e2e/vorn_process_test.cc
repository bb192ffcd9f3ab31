// The `vorn` program as a user starts it, under Xvfb, with folders of its own: a command typed
// into its window runs in a real shell and its block reaches the session database; `exit` in
// the last pane ends the program with status 0; a quit by SIGTERM keeps the layout, which the
// next start restores; a second launch hands its directory to the running instance.

#include "tests/e2e/vorn_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "base/subprocess.h"

namespace vorn::e2e {
namespace {

TEST_F(VornProcessTest, ACommandRunsAndExitInTheLastPaneEndsTheProgram) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";

  EXPECT_TRUE(run_command(xid, "echo hello", "hello")) << "no block of echo hello";
  EXPECT_TRUE(run_command(xid, "echo \"$TERM $COLORTERM $TERM_PROGRAM ${DESKTOP_STARTUP_ID-none}\"",
                          "xterm-256color truecolor VornTerminal none"))
      << "the shell's environment";

  type_line(xid, "exit");
  ASSERT_EQ(vorn.wait_for(30s), std::future_status::ready) << "still running after exit";
  auto ended = vorn.get();
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// A stray flow entry once drove the YAML parser into allocating until the program was killed.
TEST_F(VornProcessTest, AThemeOrWorkflowFileOfTwoCommasLeavesTheWindowOpening) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  const fs::path config = root.path() / "home";
  for (const char* folder : {"themes", "workflows"}) {
    fs::create_directories(config / ".vorn" / folder);
    std::ofstream(config / ".vorn" / folder / "broken.yaml") << ",,";
  }
  extra_environment = {{"VORN_CONFIG_DIR", config.string()}};
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  EXPECT_TRUE(run_command(xid, "echo still-here", "still-here"));
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  EXPECT_NE(ended->stdout_bytes.find("broken.yaml"), std::string::npos)
      << "no error names the file:\n"
      << ended->stdout_bytes;
}

TEST_F(VornProcessTest, AQuitBySigtermKeepsTheLayoutForTheNextStart) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  const fs::path place = root.path() / "place";
  fs::create_directories(place);
  {
    auto vorn = start();
    const std::string xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(run_command(xid, "cd " + place.string() + " && echo moved", "moved"));
    ASSERT_GT(pid_of(xid), 0);
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(ended_cleanly(*ended));
  }
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window after the restart";
  EXPECT_TRUE(run_command(xid, "pwd; echo restored-pwd", place.string()))
      << "the restored pane is not in " << place;
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Ctrl+Shift is the program's command chord on Linux: Ctrl+Shift+T opens a tab, Ctrl+Shift+W
// closes the focused pane and with it its tab; the saved layout follows each.
TEST_F(VornProcessTest, TabsOpenAndCloseFromTheKeyboard) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo tabs-ready", "tabs-ready"));
  EXPECT_TRUE(saved_tabs_become(1)) << saved_tabs();

  (void)xdotool({"key", "ctrl+shift+t"});
  EXPECT_TRUE(saved_tabs_become(2)) << saved_tabs();
  EXPECT_TRUE(run_command(xid, "echo in-the-new-tab", "in-the-new-tab"));
  (void)xdotool({"key", "ctrl+shift+w"});
  EXPECT_TRUE(saved_tabs_become(1)) << saved_tabs();

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// A second launch of `vorn <dir>` with the first one running: it ends at once, and the running
// instance opens a tab in that directory.
class VornSecondLaunchTest : public VornProcessTest {
 protected:
  void expect_second_launch_hands_over() {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    const fs::path place = root.path() / "second";
    fs::create_directories(place);
    auto vorn = start();
    const std::string xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(run_command(xid, "echo first-ready", "first-ready"));

    auto second = base::run_process({VORN_EXECUTABLE, place.string()}, options());
    ASSERT_TRUE(second.has_value()) << second.error().to_string();
    EXPECT_TRUE(ended_cleanly(*second));

    // The new tab is shown and takes what is typed; its shell runs in the forwarded directory.
    EXPECT_TRUE(run_command(xid, "pwd; echo forwarded-pwd", place.string()))
        << "the forwarded tab's shell is not in " << place;
    // The saved layout gains a pane in the forwarded directory.
    bool saved = false;
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         !saved && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
      saved = panes_in(place) > 0;
    }
    auto ended = quit(vorn, xid);
    EXPECT_TRUE(saved) << (ended ? ended->stdout_bytes : "");
  }
};

TEST_F(VornSecondLaunchTest, ASecondLaunchHandsItsDirectoryToTheRunningOne) {
  expect_second_launch_hands_over();
}

// Without a runtime directory (XDG's "unset or empty") a private folder in $TMPDIR stands in, so
// the second launch still hands over instead of starting a second instance on the same files.
TEST_F(VornSecondLaunchTest, WithoutARuntimeDirectoryASecondLaunchStillHandsOver) {
  const fs::path temporary = root.path() / "tmp";
  fs::create_directories(temporary);
  extra_environment.emplace_back("XDG_RUNTIME_DIR", "");
  extra_environment.emplace_back("TMPDIR", temporary.string());
  expect_second_launch_hands_over();
  EXPECT_TRUE(fs::is_directory(temporary / ("vorn-runtime-" + std::to_string(::geteuid()))));
}

// Asking for help or the version prints it and exits at once; with no display to open windows
// on, the program says so and exits with an error instead of waiting with no window.
TEST_F(VornProcessTest, HelpVersionAndNoDisplayEndAtOnce) {
  struct Case {
    std::vector<std::string> arguments;
    bool with_display;
    int exit_code;
    std::string in_stdout;
    std::string in_stderr;
  };
  const std::vector<Case> cases = {
      {{"--help"}, true, 0, "Usage: vorn [DIRECTORY", ""},
      {{"-h"}, false, 0, "--version", ""},
      {{"--version"}, true, 0, "vorn v", ""},
      {{"-V"}, false, 0, "vorn v", ""},
      {{}, false, 1, "", "no display to open windows on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "no arguments" : c.arguments.front());
    base::ProcessOptions run = options();
    run.timeout = 60s;
    if (!c.with_display) {
      run.environment.emplace_back("DISPLAY", "");
      run.environment.emplace_back("WAYLAND_DISPLAY", "");
      run.environment.emplace_back("SDL_VIDEODRIVER", "");
    }
    std::vector<std::string> command = {VORN_EXECUTABLE};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    auto ended = base::run_process(command, run);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_EQ(ended->exit_code, c.exit_code) << ended->stdout_bytes << ended->stderr_bytes;
    EXPECT_NE(ended->stdout_bytes.find(c.in_stdout), std::string::npos) << ended->stdout_bytes;
    EXPECT_NE(ended->stderr_bytes.find(c.in_stderr), std::string::npos) << ended->stderr_bytes;
  }
}

// A wait for a window that gives up tells which program it waited for and what that one wrote,
// and, while it still runs, what it got of the machine and where each of its threads is.
TEST_F(VornProcessTest, AWindowThatNeverComesIsReportedWithWhatTheProgramDid) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  struct Case {
    std::string script;
    std::vector<std::string> in_message;
  };
  const std::vector<Case> cases = {
      {"echo log-line; echo err-line >&2; exec sleep 60",
       {"/bin/sh (pid ", "still runs", "state S, ", "page faults read from disk",
        "the machine has ", "its threads, as gdb shows them:", "nanosleep", "log-line",
        "err-line"}},
      {"echo gone-line; exit 3", {"/bin/sh has ended", "gone-line"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto program = start_program("/bin/sh", {"-c", c.script});
    // The first line is written before the window is looked for.
    ASSERT_TRUE(eventually(
        [&] { return !started_programs.back().progress->output().stdout_bytes.empty(); }));
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      EXPECT_EQ(window(2s), "");
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_THAT(message, ::testing::HasSubstr("no window within 2000 ms"));
    for (const std::string& part : c.in_message) {
      EXPECT_THAT(message, ::testing::HasSubstr(part));
    }
    if (const auto pid = started_programs.back().progress->running_pid()) ::kill(*pid, SIGKILL);
    (void)program.get();
  }
}

}  // namespace
}  // namespace vorn::e2e
