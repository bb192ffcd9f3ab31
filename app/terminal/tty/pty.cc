/*
 * Starts a program on a new pseudo-terminal and gives the parent non-blocking access to the master
 * and control over the child's end. Pty::spawn builds the child's data before fork, and a failure
 * record read back from a close-on-exec pipe turns a failed start into an error. From then on the
 * Pty owns the master, the pidfd and the duty to reap the child. A stored exit status means that
 * the child has been reaped and that its pid must not be signalled again.
 */
#include "app/terminal/tty/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/startup_trace.h"

namespace vorn::terminal::tty {
namespace {

std::string os_error(int error) { return std::strerror(error); }

// What a child tells its parent through the close-on-exec pipe when it cannot start; the
// pipe stays silent when exec succeeds.
struct ChildFailure {
  enum Stage : int { kChdir, kExec } stage;
  int error;
};

// Everything the child needs, built before fork: after fork the child may only make system
// calls (the parent can be multi-threaded, so the child must not allocate or lock).
struct ChildPlan {
  std::vector<char*> argv;
  std::vector<char*> envp;
  const char* program = nullptr;
  const char* working_directory = nullptr;
  sigset_t empty_mask{};
  struct sigaction default_action {};
};

// The plan holds pointers into the strings of `command`, so `command` must outlive it. Program
// "/bin/bash" with args {"-c", "pwd"} gives argv {"/bin/bash", "-c", "pwd", nullptr}; execve needs
// the closing null in both arrays and does not change the strings, which is why the const_casts
// are sound.
ChildPlan plan_child(const ChildCommand& command) {
  ChildPlan plan;
  plan.program = command.program.c_str();
  plan.argv.push_back(const_cast<char*>(command.program.c_str()));
  for (const auto& arg : command.args) {
    plan.argv.push_back(const_cast<char*>(arg.c_str()));
  }
  plan.argv.push_back(nullptr);
  for (const auto& entry : command.environment) {
    plan.envp.push_back(const_cast<char*>(entry.c_str()));
  }
  plan.envp.push_back(nullptr);
  if (command.working_directory) {
    plan.working_directory = command.working_directory->c_str();
  }
  sigemptyset(&plan.empty_mask);
  plan.default_action.sa_handler = SIG_DFL;
  sigemptyset(&plan.default_action.sa_mask);
  return plan;
}

void write_text(int fd, const char* text) {
  ssize_t ignored = ::write(fd, text, std::strlen(text));
  (void)ignored;
}

[[noreturn]] void child_setup_failed(const char* what) {
  write_text(STDERR_FILENO, what);
  write_text(STDERR_FILENO, " failed\n");
  _exit(1);
}

// Stores errno before the write can change it. The record is far smaller than PIPE_BUF, so it
// reaches the parent whole. _exit skips the exit handlers and stdio buffers copied from the
// parent, which would otherwise run or be flushed twice.
[[noreturn]] void report_failure(int pipe_fd, ChildFailure::Stage stage) {
  ChildFailure failure{stage, errno};
  ssize_t ignored = ::write(pipe_fd, &failure, sizeof failure);
  (void)ignored;
  _exit(127);
}

// Runs in the forked child. System calls only.
[[noreturn]] void run_child(const ChildPlan& plan, int master, int slave, int failure_pipe) {
  // Ignored signals stay ignored across execve, so without this loop the program would inherit
  // whatever the parent ignores.
  for (int sig = 1; sig < NSIG; ++sig) {
    // Fails harmlessly for KILL, STOP and the C library's own two real-time signals.
    sigaction(sig, &plan.default_action, nullptr);
  }
  // Unblocking comes after the reset, so a signal that was held back meets the default action and
  // not a handler of the parent.
  sigprocmask(SIG_SETMASK, &plan.empty_mask, nullptr);
  if (dup2(slave, STDIN_FILENO) < 0 || dup2(slave, STDOUT_FILENO) < 0 ||
      dup2(slave, STDERR_FILENO) < 0) {
    child_setup_failed("dup2");
  }
  // Only a session leader without a controlling terminal can take one, so setsid must come before
  // TIOCSCTTY.
  if (setsid() < 0) {
    child_setup_failed("setsid");
  }
  if (ioctl(STDIN_FILENO, TIOCSCTTY, 0) < 0) {
    child_setup_failed("ioctl TIOCSCTTY");
  }
  close(master);
  // A slave numbered 0 to 2 is itself one of the standard streams and has to stay open.
  if (slave > STDERR_FILENO) {
    close(slave);
  }
  // Keep only the failure pipe (as descriptor 3, still close-on-exec) above the standard three.
  constexpr int kPipeFd = 3;
  if (failure_pipe != kPipeFd) {
    if (dup2(failure_pipe, kPipeFd) < 0) {
      report_failure(failure_pipe, ChildFailure::kExec);
    }
    // dup2 does not copy the close-on-exec flag. Without setting it again, the started program
    // would hold the pipe open and the parent's read in spawn would not see its end.
    fcntl(kPipeFd, F_SETFD, FD_CLOEXEC);
  }
  // Closes every descriptor from 4 up, whatever its flags, including the original failure pipe
  // when it had a higher number.
  close_range(kPipeFd + 1, ~0U, 0);
  if (plan.working_directory != nullptr && chdir(plan.working_directory) < 0) {
    report_failure(kPipeFd, ChildFailure::kChdir);
  }
  execve(plan.program, plan.argv.data(), plan.envp.data());
  report_failure(kPipeFd, ChildFailure::kExec);
}

void set_close_on_exec(int fd) {
  int flags = fcntl(fd, F_GETFD);
  if (flags >= 0) {
    fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
}

// Input is UTF-8, so the line discipline erases whole characters.
void enable_utf8_input(int fd) {
  struct termios attributes {};
  if (tcgetattr(fd, &attributes) != 0) {
    return;
  }
  attributes.c_iflag |= IUTF8;
  tcsetattr(fd, TCSANOW, &attributes);
}

// Returns the raw wait status, or -1 both when waitpid fails and when WNOHANG finds the child
// still running. Raw statuses are not negative, so callers can tell the two results apart by sign.
int wait_for(pid_t pid, int options) {
  int status = 0;
  pid_t rc;
  do {
    rc = waitpid(pid, &status, options);
  } while (rc < 0 && errno == EINTR);
  if (rc <= 0) {
    return -1;
  }
  return status;
}

}  // namespace

// On Linux a child that calls exit(3) has the raw status 0x0300, which gives code 3 and no signal;
// one ended by SIGKILL has the raw status 9, which gives signal 9 and no code.
std::optional<int> ExitStatus::code() const {
  if (WIFEXITED(raw)) {
    return WEXITSTATUS(raw);
  }
  return std::nullopt;
}

std::optional<int> ExitStatus::signal() const {
  if (WIFSIGNALED(raw)) {
    return WTERMSIG(raw);
  }
  return std::nullopt;
}

base::Result<Pty> Pty::spawn(const ChildCommand& command, const PtySize& size) {
  struct winsize ws = window_size(size);
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
    return base::make_error("openpty failed: " + os_error(errno));
  }
  set_close_on_exec(master);
  set_close_on_exec(slave);
  enable_utf8_input(master);

  auto close_pair = [&] {
    close(master);
    close(slave);
  };
  int failure_pipe[2];
  if (pipe2(failure_pipe, O_CLOEXEC) != 0) {
    int error = errno;
    close_pair();
    return base::make_error("Failed to spawn command '" + command.program + "': " +
                            os_error(error));
  }
  const ChildPlan plan = plan_child(command);

  pid_t pid = fork();
  if (pid == 0) {
    close(failure_pipe[0]);
    run_child(plan, master, slave, failure_pipe[1]);
  }
  // Kept at once, because the close calls that follow may overwrite errno.
  int fork_error = errno;
  // The parent's own write end must go before the read below, or that read would never reach the
  // end of the pipe.
  close(failure_pipe[1]);
  if (pid < 0) {
    close(failure_pipe[0]);
    close_pair();
    return base::make_error("Failed to spawn command '" + command.program + "': " +
                            os_error(fork_error));
  }

  ChildFailure failure{};
  ssize_t got;
  // Blocks until the child reports a failure or its end of the pipe closes, which a successful
  // execve does through close-on-exec.
  do {
    got = ::read(failure_pipe[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(failure_pipe[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    // The child exits right after its report, so this wait is short and leaves no zombie.
    wait_for(pid, 0);
    close_pair();
    std::string message =
        "Failed to spawn command '" + command.program + "': " + os_error(failure.error);
    if (failure.stage == ChildFailure::kChdir) {
      message += " (working directory " + command.working_directory.value_or("") + ")";
    }
    return base::make_error(std::move(message));
  }

  base::startup_trace::mark("shell started");
  // The pid cannot be reused before we reap it, so opening the pidfd now is race-free.
  int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  // No Pty owns the child yet, so this path has to kill, reap and close by hand.
  if (pidfd < 0) {
    ::kill(pid, SIGKILL);
    wait_for(pid, 0);
    close_pair();
    return base::make_error("error preparing signal handling");
  }
  set_close_on_exec(pidfd);

  // From here the early returns clean up through the destructor of `pty`, which closes the master
  // and kills and reaps the child.
  Pty pty(master, pid, pidfd);
  // While the parent held a slave of its own, the master would not report end of input after the
  // child's side had closed.
  close(slave);
  // The flag belongs to the master's open file description. The slave has a separate one, so the
  // child's standard streams stay blocking.
  int flags = fcntl(master, F_GETFL);
  if (flags < 0 || fcntl(master, F_SETFL, flags | O_NONBLOCK) < 0) {
    return base::make_error("could not make the pty non-blocking: " + os_error(errno));
  }
  if (auto resized = pty.resize(size); !resized) {
    return tl::unexpected(resized.error());
  }
  return pty;
}

// The source is left with -1 everywhere and no status, so its destructor does nothing. A plain
// move of the optional would leave it engaged, hence the exchange.
Pty::Pty(Pty&& other) noexcept
    : master_(std::exchange(other.master_, -1)),
      pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      exit_status_(std::exchange(other.exit_status_, std::nullopt)) {}

Pty& Pty::operator=(Pty&& other) noexcept {
  if (this != &other) {
    release();
    master_ = std::exchange(other.master_, -1);
    pid_ = std::exchange(other.pid_, -1);
    pidfd_ = std::exchange(other.pidfd_, -1);
    exit_status_ = std::exchange(other.exit_status_, std::nullopt);
  }
  return *this;
}

Pty::~Pty() { release(); }

void Pty::close_master() {
  if (master_ >= 0) {
    close(master_);
    master_ = -1;
  }
}

// Skips the kill once a status is stored, because a reaped pid may already belong to another
// process. SIGKILL cannot be ignored, so the blocking wait does end. Calling this twice is
// harmless, since each member is reset.
void Pty::release() {
  close_master();
  if (pid_ > 0 && !exit_status_) {
    ::kill(pid_, SIGKILL);
    wait_for(pid_, 0);
  }
  if (pidfd_ >= 0) {
    close(pidfd_);
    pidfd_ = -1;
  }
  pid_ = -1;
}

base::Result<ReadResult> Pty::read(std::span<char> buffer) {
  for (;;) {
    ssize_t n = ::read(master_, buffer.data(), buffer.size());
    if (n > 0) {
      return ReadResult{ReadStatus::kData, static_cast<std::size_t>(n)};
    }
    if (n == 0) {
      return ReadResult{ReadStatus::kEndOfInput, 0};
    }
    switch (errno) {
      case EINTR:
        // Restarts the outer loop, not the switch, so an interrupted read is simply tried again.
        continue;
      case EAGAIN:
        return ReadResult{ReadStatus::kWouldBlock, 0};
      case EIO:
        return ReadResult{ReadStatus::kEndOfInput, 0};
      default:
        return base::make_error("read from pty failed: " + os_error(errno));
    }
  }
}

base::Result<std::size_t> Pty::write(std::string_view bytes) {
  for (;;) {
    ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n >= 0) {
      return static_cast<std::size_t>(n);
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno == EAGAIN) {
      return 0;
    }
    return base::make_error("write to pty failed: " + os_error(errno));
  }
}

// The deadline is fixed once, so partial writes do not extend it: with a timeout of 1000 ms and
// 300 ms spent, poll waits at most 700 ms. The first write comes before the time check, so even a
// zero timeout makes one attempt. After an error some of the bytes may already have been written.
base::Result<void> Pty::write_all(std::string_view bytes, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!bytes.empty()) {
    auto written = write(bytes);
    if (!written) {
      return tl::unexpected(written.error());
    }
    bytes.remove_prefix(*written);
    if (bytes.empty()) {
      break;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return base::make_error("timed out writing to pty");
    }
    struct pollfd fd {master_, POLLOUT, 0};
    // The result is not needed: the next write finds out whether there is room, none yet, or an
    // error.
    poll(&fd, 1, static_cast<int>(left.count()));
  }
  return {};
}

base::Result<void> Pty::resize(const PtySize& size) {
  struct winsize ws = window_size(size);
  if (ioctl(master_, TIOCSWINSZ, &ws) != 0) {
    return base::make_error("ioctl TIOCSWINSZ failed: " + os_error(errno));
  }
  return {};
}

// A child can be reaped only once, so the status is stored and later calls return it without
// waiting again.
std::optional<ExitStatus> Pty::try_wait() {
  if (!exit_status_ && pid_ > 0) {
    int status = wait_for(pid_, WNOHANG);
    if (status >= 0) {
      exit_status_ = ExitStatus{status};
    }
  }
  return exit_status_;
}

base::Result<ExitStatus> Pty::kill() && {
  // Happens before the checks, so the master is closed even when an error is returned.
  close_master();
  if (exit_status_) {
    return base::make_error("invalid input: the child has already exited");
  }
  // A moved-from pty has no child, and kill(-1) would end every process the user may signal.
  if (pid_ <= 0) {
    return base::make_error("invalid input: no child to kill");
  }
  if (::kill(pid_, SIGKILL) != 0) {
    return base::make_error("kill failed: " + os_error(errno));
  }
  int status = wait_for(pid_, 0);
  if (status < 0) {
    return base::make_error("waitpid failed: " + os_error(errno));
  }
  // Storing the status keeps the destructor from signalling the pid again. If the child had exited
  // but was not yet reaped, this is its own exit status and not SIGKILL.
  exit_status_ = ExitStatus{status};
  return *exit_status_;
}

}  // namespace vorn::terminal::tty
