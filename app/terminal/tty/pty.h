#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/tty/window_size.h"
#include "base/error.h"

namespace vorn::terminal::tty {

// The program a PTY runs. Everything is given in full: no PATH search, no inherited
// environment beyond `environment`.
struct ChildCommand {
  std::string program;                    // executed, and the child's argument zero
  std::vector<std::string> args;          // the arguments after argument zero
  std::vector<std::string> environment;   // "NAME=value" entries
  std::optional<std::string> working_directory;
};

// How a child ended, as wait reports it.
struct ExitStatus {
  int raw = 0;

  // The status it exited with, when it exited normally.
  std::optional<int> code() const;
  // The signal that ended it, when one did.
  std::optional<int> signal() const;
};

enum class ReadStatus {
  kData,        // `size` bytes were read
  kWouldBlock,  // nothing to read now; poll `master_fd`
  kEndOfInput,  // the shell side is gone (Linux reports EIO once every slave is closed)
};

struct ReadResult {
  ReadStatus status = ReadStatus::kWouldBlock;
  std::size_t size = 0;
};

// The parent's side of one session: a pseudo-terminal master with a child process that leads
// its own session on the slave. Owned by the session's I/O thread, which polls `master_fd` for
// output and `child_exit_fd` for the child's end.
class Pty {
 public:
  // Opens a PTY of `size` and starts `command` on it.
  static base::Result<Pty> spawn(const ChildCommand& command, const PtySize& size);

  Pty(Pty&& other) noexcept;
  Pty& operator=(Pty&& other) noexcept;
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
  // Closes the master (hanging up the child's session) and, unless the child was already
  // reaped, kills and reaps it, so no zombie outlives the session.
  ~Pty();

  // Non-blocking and close-on-exec.
  int master_fd() const { return master_; }
  // Becomes readable once the child has exited (a pidfd: no process-wide SIGCHLD handling).
  int child_exit_fd() const { return pidfd_; }
  pid_t child_pid() const { return pid_; }

  base::Result<ReadResult> read(std::span<char> buffer);
  // Writes what the PTY accepts now; 0 when it is full. A child that has gone is an error.
  base::Result<std::size_t> write(std::string_view bytes);
  // Writes everything, waiting for room for at most `timeout` in all.
  base::Result<void> write_all(std::string_view bytes, std::chrono::milliseconds timeout);

  // Sets the window size the child sees (TIOCSWINSZ; the kernel signals SIGWINCH).
  base::Result<void> resize(const PtySize& size);

  // Reaps the child if it has exited; its status once it has.
  std::optional<ExitStatus> try_wait();

  // Closes the master, then kills the child and reaps it. A child that was already reaped
  // cannot be killed, nor a moved-from pty's: that is an error, and no signal is sent.
  base::Result<ExitStatus> kill() &&;

 private:
  Pty(int master, pid_t pid, int pidfd) : master_(master), pid_(pid), pidfd_(pidfd) {}
  void close_master();
  void release();

  int master_ = -1;
  pid_t pid_ = -1;
  int pidfd_ = -1;
  std::optional<ExitStatus> exit_status_;
};

}  // namespace vorn::terminal::tty
