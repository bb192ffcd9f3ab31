/*
 * Runs a program while collecting its output and enforcing a deadline, an output limit and a stop
 * signal. Pipes and spawn actions are prepared first; then one loop polls both pipes, a pidfd and
 * the stop signal's descriptor. However the loop ends, the same tail follows: kill the process
 * group if needed, collect the program with waitpid, tell the progress, and build the error or
 * output. The kill has to come before waitpid, because collecting the program frees the pid that
 * names the group. Descriptors and spawn structures have owning objects, so early returns release
 * them.
 */
#include "base/subprocess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "base/process_progress.h"
#include "base/stop_signal.h"

extern char** environ;

namespace base {
namespace {

// Sole owner of one descriptor, with -1 for none. Declaring the moves rules out copies, so two
// objects cannot close the same number.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    // Emptying the source before the reset also makes a self-move harmless: the descriptor is
    // taken out first, so reset finds -1 and closes nothing.
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Fd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) {
      close(fd_);
    }
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

Result<Pipe> make_pipe() {
  int fds[2];
  // Close-on-exec keeps these ends out of programs that other threads start meanwhile; a stray
  // copy of a write end would hold off end-of-file.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    return make_error(fmt::format("pipe: {}", std::strerror(errno)));
  }
  return Pipe{Fd(fds[0]), Fd(fds[1])};
}

// Merges by name, so an override replaces the inherited value instead of adding a second entry:
// A=1 and B=2 with A set to 3 give A=3 and B=2. The split is at the first equals sign, so A=b=c
// keeps the value b=c; inherited entries without one are dropped.
std::vector<std::string> environment_with(
    const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    const size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
      variables[std::string(text.substr(0, equals))] = std::string(text.substr(equals + 1));
    }
  }
  for (const auto& [name, value] : overrides) {
    variables[name] = value;
  }
  std::vector<std::string> entries;
  entries.reserve(variables.size());
  for (const auto& [name, value] : variables) {
    entries.push_back(name + "=" + value);
  }
  return entries;
}

// The pointers lead into the strings themselves, so `texts` must stay alive and unchanged while
// they are used. The closing null marks the end of the list for the spawn call.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& text : texts) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Reads what is there now, at most about a mebibyte so that a flooding program cannot keep
// one call reading forever; false once the pipe is at its end.
bool drain(Fd& fd, std::string& into) {
  char buffer[16384];
  constexpr size_t kMaxPerCall = 1 << 20;
  const size_t start = into.size();
  // The cap is tested between reads, so a call may pass it by up to 16383 bytes, one buffer less a
  // byte.
  while (into.size() - start < kMaxPerCall) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n > 0) {
      into.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0 && errno == EAGAIN) {
      return true;
    }
    // Reached on end-of-file and on read errors other than the two above. Closing sets the
    // descriptor to -1, which poll skips; left open, a finished pipe would wake every poll at
    // once.
    fd.reset();
    return false;
  }
  return true;
}

class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

}  // namespace

Result<ProcessOutput> run_process(const std::vector<std::string>& argv,
                                  const ProcessOptions& options) {
  if (argv.empty()) {
    return make_error("no program to run");
  }
  const std::string& program = argv.front();
  if (options.stop && options.stop->raised()) {
    return make_error(fmt::format("{} was stopped before it started", program));
  }
  auto out = make_pipe();
  auto err = make_pipe();
  if (!out || !err) {
    // Reports the pipe that failed, the first if both did.
    return tl::unexpected(out ? err.error() : out.error());
  }

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, out->write.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&setup.actions, err->write.get(), STDERR_FILENO);
  // Actions run in the order they were added, so this must follow the dup2 calls, whose sources it
  // closes in the child.
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
  if (options.working_directory) {
    posix_spawn_file_actions_addchdir_np(&setup.actions, options.working_directory->c_str());
  }
  // Its own process group, so a time-out reaches everything it started; default signals.
  sigset_t no_signals;
  sigset_t default_signals;
  sigemptyset(&no_signals);
  sigfillset(&default_signals);
  posix_spawnattr_setsigmask(&setup.attributes, &no_signals);
  posix_spawnattr_setsigdefault(&setup.attributes, &default_signals);
  // Zero makes the child's pid its group id, which is what lets the kill below address the group
  // as -pid.
  posix_spawnattr_setpgroup(&setup.attributes, 0);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // The spawn call takes non-const pointers, hence a copy of the arguments.
  std::vector<std::string> args(argv);
  std::vector<std::string> env = environment_with(options.environment);
  auto arg_pointers = pointers_to(args);
  auto env_pointers = pointers_to(env);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes,
                                   arg_pointers.data(), env_pointers.data());
  if (spawned != 0) {
    return make_error(fmt::format("failed to start {}: {}", program, std::strerror(spawned)));
  }
  // While this process held the write ends, the read ends could not reach end-of-file.
  out->write.reset();
  err->write.reset();
  // Lets drain read until the pipe is empty without blocking. The program's write ends are
  // separate open descriptions and keep blocking as usual.
  fcntl(out->read.get(), F_SETFL, O_NONBLOCK);
  fcntl(err->read.get(), F_SETFL, O_NONBLOCK);
  // Readable once the program has ended, even while a child it left behind holds the pipes.
  Fd exited(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  if (options.progress) options.progress->started(pid);

  ProcessOutput output;
  // Reads what the ready streams hold and passes it on to the progress.
  const auto drain_ready = [&](bool out_ready, bool err_ready) {
    // Sizes taken before reading mark where the new bytes begin, so the progress gets just those.
    // The views are made after the appends, which may move the strings' storage.
    const size_t out_from = output.stdout_bytes.size();
    const size_t err_from = output.stderr_bytes.size();
    if (out_ready && out->read.valid()) drain(out->read, output.stdout_bytes);
    if (err_ready && err->read.valid()) drain(err->read, output.stderr_bytes);
    if (options.progress) {
      options.progress->wrote(std::string_view(output.stdout_bytes).substr(out_from),
                              std::string_view(output.stderr_bytes).substr(err_from));
    }
  };
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  bool timed_out = false;
  bool too_much_output = false;
  bool stopped = false;
  // Seen through the pidfd: the program is a zombie until collected, so its group id cannot
  // yet be another process's.
  bool ended = false;
  const auto over_limit = [&] {
    // Strictly more: with a limit of 1048576, exactly that many bytes pass and one more fails the
    // run.
    return options.max_output_bytes &&
           output.stdout_bytes.size() + output.stderr_bytes.size() > *options.max_output_bytes;
  };
  const int stop_fd = options.stop ? options.stop->fd() : -1;
  // With a pidfd the wait goes on past closed pipes, so that a program that closed them is
  // still held to its time-out and its stop.
  while (!ended && (exited.valid() || out->read.valid() || err->read.valid())) {
    // Rounded down to whole milliseconds, so less than one left counts as timed out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      break;
    }
    pollfd fds[4] = {{out->read.get(), POLLIN, 0},
                     {err->read.get(), POLLIN, 0},
                     {exited.get(), POLLIN, 0},
                     {stop_fd, POLLIN, 0}};
    // The cap keeps the cast within int; a longer wait simply goes round the loop again. When a
    // signal interrupts poll, revents stay zero and the pass reads nothing.
    const int ready = poll(fds, 4, static_cast<int>(std::min<int64_t>(left.count(), 1'000'000)));
    if (ready < 0 && errno != EINTR) {
      break;
    }
    if (options.stop && options.stop->raised()) {
      stopped = true;
      break;
    }
    drain_ready(fds[0].revents != 0, fds[1].revents != 0);
    if (over_limit()) {
      too_much_output = true;
      break;
    }
    if (exited.valid() && fds[2].revents != 0) {
      // The program may have written its last bytes after poll looked at the pipes, so both are
      // read again whatever their revents. Waiting for end-of-file instead could last as long as a
      // child holding the pipes.
      drain_ready(true, true);
      too_much_output = over_limit();
      ended = true;
    }
  }
  if (timed_out || too_much_output || stopped || (ended && options.kill_group_at_exit)) {
    kill(-pid, SIGKILL);
  }
  int status = 0;
  int waited = 0;
  while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  // Saved at once, since the progress call below may change errno.
  const int wait_error = errno;
  // Collected, or not there to collect: either way the pid may soon be another process's.
  if (options.progress) options.progress->ended();
  if (waited < 0) {
    return make_error(fmt::format("waiting for {} failed: {}", program, std::strerror(wait_error)));
  }
  // At most one of the three flags is set, as the loop ends with the first, so the order of these
  // checks does not matter.
  if (timed_out) {
    return make_error(fmt::format("{} timed out after {} ms", program, options.timeout.count()));
  }
  if (stopped) {
    return make_error(fmt::format("{} was stopped", program));
  }
  if (too_much_output) {
    return make_error(
        fmt::format("{} wrote more than {} bytes", program, *options.max_output_bytes));
  }
  // For a program ended by a signal the exit code stays absent, yet the run still returns its
  // output.
  if (WIFEXITED(status)) {
    output.exit_code = WEXITSTATUS(status);
  }
  return output;
}

}  // namespace base
