#include "base/detached_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

extern char** environ;

namespace base {
namespace {

// Closes every descriptor from `first` up, in the child; the raw call is async-signal-safe.
void close_from(unsigned int first, unsigned int last) {
  if (first <= last) {
    ::syscall(SYS_close_range, first, last, 0U);
  }
}

// Writes all of `bytes` or gives up; only async-signal-safe calls.
void write_all(int fd, const void* bytes, size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    ssize_t written = ::write(fd, at, size);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return;
    }
    at += written;
    size -= static_cast<size_t>(written);
  }
}

}  // namespace

Result<void> spawn_detached(const std::vector<std::string>& argv,
                            const std::vector<std::pair<std::string, std::string>>& environment) {
  if (argv.empty() || argv.front().empty() || argv.front().front() != '/') {
    return make_error("a detached program needs an absolute path");
  }
  // Everything the children use is made before fork: after it only async-signal-safe calls.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  // Our environment less the names given, then the given pairs.
  std::vector<std::string> added;
  for (const auto& [name, value] : environment) added.push_back(name + "=" + value);
  std::vector<char*> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    bool replaced = false;
    for (const auto& [name, value] : environment) {
      replaced = replaced || (text.size() > name.size() && text.substr(0, name.size()) == name &&
                              text[name.size()] == '=');
    }
    if (!replaced) env.push_back(*entry);
  }
  for (std::string& entry : added) env.push_back(entry.data());
  env.push_back(nullptr);

  // The grandchild reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    return make_error(fmt::format("cannot make a pipe: {}", std::strerror(errno)));
  }
  pid_t child = ::fork();
  if (child < 0) {
    int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return make_error(fmt::format("cannot fork: {}", std::strerror(error)));
  }
  if (child == 0) {
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild != 0) {
      if (grandchild < 0) {
        int error = errno;
        write_all(report[1], &error, sizeof error);
      }
      ::_exit(0);
    }
    // The editor starts with the signal state a program expects, not ours.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    // Keep only the standard streams and the report pipe, which exec closes.
    const auto keep = static_cast<unsigned int>(report[1]);
    close_from(3, keep - 1);
    close_from(keep + 1, UINT_MAX);
    ::execve(args[0], args.data(), env.data());
    int error = errno;
    write_all(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  // The middle process exits at once; reaping it here leaves no zombie behind.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) {
    return make_error(fmt::format("cannot run {}: {}", argv.front(), std::strerror(error)));
  }
  return {};
}

}  // namespace base
