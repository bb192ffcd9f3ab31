/*
 * Runs real programs, mostly small bash scripts, on pseudo-terminals and judges Pty and
 * start_shell by what the scripts print and how they end. The PtyTest cases start a ChildCommand
 * directly, while the ShellProcessTest cases go through start_shell to check the environment, the
 * first input and the nonce. Scripts that must outlive a hang-up ignore SIGHUP, so that an end by
 * SIGKILL can be told apart.
 */
#include "app/terminal/tty/pty.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "app/config/channel_state.h"
#include "app/terminal/tty/shell_process.h"
#include "app/terminal/tty/shell_test_support.h"

namespace vorn::terminal::tty {
namespace {

using testing::PtyDriver;
using testing::TempDir;

// `stty size` prints rows before columns, so a script on this terminal reports "24 80".
constexpr PtySize kSize{24, 80, 640, 480};

ChildCommand bash_command(std::string script) {
  return ChildCommand{"/bin/bash",
                      {"--norc", "--noprofile", "-c", std::move(script)},
                      {"PATH=/usr/bin:/bin", "TERM=xterm-256color"},
                      std::nullopt};
}

// Without a Pty there is no driver to return, so a failed start records its error and then aborts
// the test process.
PtyDriver spawn(const ChildCommand& command, PtySize size = kSize) {
  auto pty = Pty::spawn(command, size);
  if (!pty) {
    ADD_FAILURE() << pty.error().to_string();
    std::abort();
  }
  return PtyDriver(std::move(*pty));
}

TEST(PtyTest, ChildLeadsASessionOnThePtyWithAClearSlate) {
  // A descriptor the parent leaks without close-on-exec, and a signal it ignores and blocks:
  // the child must see neither.
  int leaked = open("/dev/null", O_RDONLY);
  ASSERT_GE(leaked, 0);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  sigaction(SIGUSR1, &ignore, &previous);
  sigset_t block, old_mask;
  sigemptyset(&block);
  sigaddset(&block, SIGUSR2);
  pthread_sigmask(SIG_BLOCK, &block, &old_mask);

  // Must run while SIGUSR1 is ignored, SIGUSR2 is blocked and the extra descriptor is open. Index
  // 5 of /proc/<pid>/stat is the session id, which equals the shell's own pid when it leads the
  // session.
  auto shell = spawn(
      bash_command("[ -t 0 ] && [ -t 1 ] && [ -t 2 ] && echo tty-ok; "
                   "read -r -a stat < /proc/$$/stat; [ \"${stat[5]}\" = $$ ] && echo leader-ok; "
                   "echo fds: $(ls /proc/self/fd); grep -E '^Sig(Ign|Blk)' /proc/self/status"));

  // The child has its own copies of the signal state since fork, so restoring the parent's here
  // does not affect the result.
  sigaction(SIGUSR1, &previous, nullptr);
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  close(leaked);

  auto status = shell.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code(), 0);
  const auto& out = shell.text();
  EXPECT_NE(out.find("tty-ok"), std::string::npos) << out;
  EXPECT_NE(out.find("leader-ok"), std::string::npos) << out;
  // Descriptor 3 is the one `ls` opens to list the directory; a leaked descriptor would show up as
  // a further number.
  EXPECT_NE(out.find("fds: 0 1 2 3\r\n"), std::string::npos) << out;
  // Signals 32 and 33 belong to the C library, which keeps programs from changing them; a
  // launcher that ignored them passes that on whatever we do, so only the rest is checked.
  const auto ignored = out.find("SigIgn:\t");
  ASSERT_NE(ignored, std::string::npos) << out;
  // "SigIgn:\t" is 8 characters long, and the 16 hex digits of the mask follow it.
  const uint64_t ignored_mask = std::stoull(out.substr(ignored + 8, 16), nullptr, 16);
  // Signal n is bit n - 1, so 0x180000000 covers bits 31 and 32, that is signals 32 and 33.
  EXPECT_EQ(ignored_mask & ~uint64_t{0x180000000}, 0u) << out;
  EXPECT_NE(out.find("SigBlk:\t0000000000000000"), std::string::npos) << out;
}

TEST(PtyTest, ChildReadsInputAndSeesResizes) {
  auto shell = spawn(bash_command("while read -r line; do echo \"got $line\"; stty size; done"));
  ASSERT_TRUE(shell.type("first\n"));
  // The terminal turns each "\n" the script prints into "\r\n", so the expected text has both
  // characters.
  ASSERT_TRUE(shell.read_until_text("got first\r\n24 80\r\n")) << shell.text();

  ASSERT_TRUE(shell.pty().resize({50, 132, 1320.5f, 1000.0f}));
  // The script runs `stty size` only after reading a line, so the resize must come before this
  // input for the new size to show.
  ASSERT_TRUE(shell.type("second\n"));
  EXPECT_TRUE(shell.read_until_text("got second\r\n50 132\r\n")) << shell.text();
}

TEST(PtyTest, ShellExitEndsInputAndReportsItsStatus) {
  auto shell = spawn(bash_command("echo last words; exit 3"));
  auto status = shell.wait_exit();
  EXPECT_TRUE(shell.ended());  // EIO on the master is end of input, not an error
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code(), 3);
  EXPECT_NE(shell.text().find("last words"), std::string::npos);
  // A reaped child cannot be killed.
  auto killed = std::move(shell.pty()).kill();
  ASSERT_FALSE(killed.has_value());
  EXPECT_NE(killed.error().message().find("already exited"), std::string::npos);
}

TEST(PtyTest, KillEndsARunningShell) {
  // Deaf to the hang-up that closing the master sends, so only the kill can end it.
  auto shell = spawn(bash_command("trap '' HUP; echo ready; exec sleep 60"));
  // Waiting for the word makes sure the trap is in place before the kill. Ignored signals survive
  // exec, so `sleep` is deaf to the hang-up too.
  ASSERT_TRUE(shell.read_until_text("ready"));
  auto status = std::move(shell.pty()).kill();
  ASSERT_TRUE(status.has_value()) << status.error().to_string();
  // A child ended by a signal has no exit code, so the signal is what gets checked.
  EXPECT_EQ(status->signal(), SIGKILL);
}

TEST(PtyTest, AMovedFromPtyKillsNothing) {
  auto spawned = Pty::spawn(bash_command("trap '' HUP; exec sleep 60"), kSize);
  ASSERT_TRUE(spawned) << spawned.error().to_string();
  Pty pty = std::move(*spawned);
  auto nothing = std::move(*spawned).kill();
  ASSERT_FALSE(nothing.has_value());
  EXPECT_NE(nothing.error().message().find("no child"), std::string::npos);
  // Signal 0 delivers nothing and only tests whether the process exists.
  EXPECT_EQ(::kill(pty.child_pid(), 0), 0);  // its child was not the one to go
  // The real owner can still end the child, which also stops the 60-second sleep from lingering.
  EXPECT_TRUE(std::move(pty).kill().has_value());
}

TEST(PtyTest, DroppingThePtyKillsAndReapsTheChild) {
  pid_t pid;
  {
    auto shell = spawn(bash_command("trap '' HUP; echo ready; exec sleep 60"));
    ASSERT_TRUE(shell.read_until_text("ready"));
    // Copied out because the driver, and the Pty in it, are gone when this block ends.
    pid = shell.pty().child_pid();
  }
  // Cleared first, so that the ESRCH checked below can only come from this kill.
  errno = 0;
  EXPECT_EQ(::kill(pid, 0), -1);  // gone, and no zombie left behind
  EXPECT_EQ(errno, ESRCH);
}

// One command fails in execve and the other in chdir, so both kinds of report through the failure
// pipe are covered. rfind with position 0 matches only at the start, which makes it a prefix
// check.
TEST(PtyTest, SpawnFailuresAreReported) {
  auto missing_program = bash_command("true");
  missing_program.program = "/nonexistent/shell";
  auto missing_directory = bash_command("true");
  missing_directory.working_directory = "/nonexistent/directory";
  for (const auto& command : {missing_program, missing_directory}) {
    auto pty = Pty::spawn(command, kSize);
    ASSERT_FALSE(pty.has_value());
    EXPECT_EQ(pty.error().message().rfind("Failed to spawn command '" + command.program + "': ", 0),
              0u)
        << pty.error().message();
  }
}

TEST(PtyTest, StartsInTheWorkingDirectory) {
  TempDir dir;
  auto command = bash_command("pwd");
  command.working_directory = dir.path().string();
  auto shell = spawn(command);
  ASSERT_TRUE(shell.wait_exit().has_value());
  EXPECT_NE(shell.text().find(dir.path().string() + "\r\n"), std::string::npos) << shell.text();
}

TEST(ShellProcessTest, ShellGetsTheSessionEnvironment) {
  TempDir home;
  // The account's shell differs from the launched one on purpose: "/bin/bash" in the expected text
  // proves that SHELL comes from the launch and not from the account.
  UserAccount account{"vorn-user", home.path().string(), "/bin/zsh"};
  struct Case {
    bool switches_on;
    std::string expected;
  };
  const Case cases[] = {
      {false, "vorn-user|vorn-user|" + home.path().string() + "|/bin/bash|1|unset|unset|unset|"},
      {true, "vorn-user|vorn-user|" + home.path().string() + "|/bin/bash|1|77|1|1|"},
  };
  // With the switches off, the optional variables must be absent and not merely empty:
  // `${NAME-unset}` prints "unset" only for a variable that does not exist.
  for (const auto& c : cases) {
    ShellLaunch launch;
    launch.shell_path = "/bin/bash";
    launch.program = "/bin/bash";
    launch.args = {"--norc", "--noprofile", "-c",
                   "printf '%s|' \"$LOGNAME\" \"$USER\" \"$HOME\" \"$SHELL\" "
                   "\"$VORN_IS_LOCAL_SHELL_SESSION\" \"${WINDOWID-unset}\" "
                   "\"${VORN_USE_SSH_WRAPPER-unset}\" \"${VORN_DEBUG_MODE-unset}\"; "
                   "echo; echo \"nonce=$(cat \"$VORN_HOOK_NONCE_FILE\")\""};
    launch.size = kSize;
    if (c.switches_on) {
      launch.window_id = 77;
      launch.ssh_wrapper = true;
      launch.debug_mode = true;
    }
    auto started = start_shell(launch, account);
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    ASSERT_EQ(started->hook_nonce.size(), 32u);
    std::string nonce = started->hook_nonce;
    // Only the Pty is moved out. `started` keeps the nonce pipe open, and the path in the shell's
    // environment leads to the nonce only as long as it is.
    PtyDriver shell(std::move(started->pty));
    ASSERT_TRUE(shell.wait_exit().has_value());
    EXPECT_NE(shell.text().find(c.expected), std::string::npos) << shell.text();
    EXPECT_NE(shell.text().find("nonce=" + nonce + "\r\n"), std::string::npos) << shell.text();
  }
}

// The terminal's identity reaches every shell, and the launcher's start-up notice none, whatever
// the application itself was started with.
TEST(ShellProcessTest, ShellSeesTheTerminalsIdentityAndNoLauncherNotice) {
  TempDir home;
  ::setenv("DESKTOP_STARTUP_ID", "launcher-token", 1);
  ::setenv("XDG_ACTIVATION_TOKEN", "activation-token", 1);
  ShellLaunch launch;
  launch.shell_path = launch.program = "/bin/bash";
  launch.args = {"--norc", "--noprofile", "-c",
                 "printf '%s|' \"$TERM\" \"$COLORTERM\" \"$TERM_PROGRAM\" "
                 "\"$TERM_PROGRAM_VERSION\" \"${DESKTOP_STARTUP_ID-unset}\" "
                 "\"${XDG_ACTIVATION_TOKEN-unset}\"; echo"};
  launch.size = kSize;
  // start_shell copies the environment before it returns, so the two variables can be removed
  // right after the call.
  auto started = start_shell(launch, {"u", home.path().string(), "/bin/bash"});
  ::unsetenv("DESKTOP_STARTUP_ID");
  ::unsetenv("XDG_ACTIVATION_TOKEN");
  ASSERT_TRUE(started.has_value()) << started.error().to_string();
  PtyDriver shell(std::move(started->pty));
  ASSERT_TRUE(shell.wait_exit().has_value());
  const std::string expected = "xterm-256color|truecolor|VornTerminal|" +
                               std::string(channel::ChannelState::release_tag()) + "|unset|unset|";
  EXPECT_NE(shell.text().find(expected), std::string::npos) << shell.text();
}

TEST(ShellProcessTest, InitialInputIsTheShellsFirstLine) {
  TempDir home;
  ShellLaunch launch;
  launch.shell_path = "/bin/bash";
  launch.program = "/bin/bash";
  launch.args = {"--norc", "--noprofile", "-c", "read -r line; echo \"got <$line>\""};
  launch.size = kSize;
  // The newline matters: `read` returns only once it has a complete line.
  launch.initial_input = "first line\n";
  auto started = start_shell(launch, {"vorn-user", home.path().string(), "/bin/bash"});
  ASSERT_TRUE(started.has_value());
  PtyDriver shell(std::move(started->pty));
  EXPECT_TRUE(shell.read_until_text("got <first line>"));
}

TEST(ShellProcessTest, EveryShellGetsItsOwnNonce) {
  TempDir home;
  ShellLaunch launch;
  // The nonce is made before the program starts, so a program that exits at once is enough here.
  launch.shell_path = launch.program = "/bin/true";
  launch.size = kSize;
  auto first = start_shell(launch, {"u", home.path().string(), "/bin/bash"});
  auto second = start_shell(launch, {"u", home.path().string(), "/bin/bash"});
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->hook_nonce, second->hook_nonce);
}

}  // namespace
}  // namespace vorn::terminal::tty
