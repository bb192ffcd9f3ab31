#include "base/crash_capture.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>

#include "base/private_files.h"

namespace base {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS, SIGTRAP};
// A report beyond this is cut when read: a report is a reason and a backtrace.
constexpr std::size_t kMaxReportBytes = 64 * 1024;

// Set once at installation; the signal handler reads them and nothing else.
char g_report_path[4096];
std::atomic<bool> g_report_taken{false};
// A stack of its own, so that a stack overflow can still be reported.
alignas(16) char g_signal_stack[64 * 1024];

std::string report_name() {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  return "crash-" + std::to_string(seconds) + "-" + std::to_string(::getpid()) + ".txt";
}

// What follows is async-signal-safe: open, write, close, and backtrace_symbols_fd, which does
// not allocate once backtrace has run (installation runs it first).
void put(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t wrote = ::write(fd, text, left);
    if (wrote <= 0) return;
    text += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
}

void put_number(int fd, unsigned long value, unsigned base) {
  char digits[32];
  char* at = digits + sizeof digits;
  *--at = '\0';
  do {
    *--at = "0123456789abcdef"[value % base];
    value /= base;
  } while (value != 0);
  put(fd, at);
}

const char* signal_name(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGILL:
      return "SIGILL";
    case SIGFPE:
      return "SIGFPE";
    case SIGABRT:
      return "SIGABRT";
    case SIGSYS:
      return "SIGSYS";
    case SIGTRAP:
      return "SIGTRAP";
  }
  return "signal";
}

// The process's report file, or -1 when there is none to write: not installed, or written.
int open_report() {
  if (g_report_path[0] == '\0' || g_report_taken.exchange(true)) return -1;
  return ::open(g_report_path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

void put_backtrace(int fd) {
  void* frames[64];
  const int count = ::backtrace(frames, 64);
  put(fd, "backtrace:\n");
  ::backtrace_symbols_fd(frames, count, fd);
}

void on_fatal_signal(int signal, siginfo_t* info, void*) {
  const int fd = open_report();
  if (fd >= 0) {
    put(fd, "fatal signal ");
    put(fd, signal_name(signal));
    put(fd, " (");
    put_number(fd, static_cast<unsigned long>(signal), 10);
    put(fd, ")");
    // Only a fault the kernel raised has an address; a sent signal's field holds the sender.
    if ((signal == SIGSEGV || signal == SIGBUS) && info->si_code > 0) {
      put(fd, " at address 0x");
      put_number(fd, reinterpret_cast<unsigned long>(info->si_addr), 16);
    }
    put(fd, "\n");
    put_backtrace(fd);
    ::close(fd);
  }
  // The handler was reset on entry: the same signal now ends the process as it would have.
  ::raise(signal);
}

[[noreturn]] void on_terminate() {
  std::string reason = "std::terminate was called";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      reason = std::string("uncaught exception: ") + error.what();
    } catch (...) {
      reason = "uncaught exception of an unknown type";
    }
  }
  write_crash_report(reason);
  std::abort();
}

}  // namespace

Result<void> install_crash_capture(const std::filesystem::path& folder) {
  if (auto made = create_private_directory(folder); !made) return made;
  const std::string path = (folder / report_name()).string();
  if (path.size() >= sizeof g_report_path) return make_error("the crash report path is too long");
  std::memcpy(g_report_path, path.c_str(), path.size() + 1);

  // The first backtrace loads what it needs, which a signal handler must not do.
  void* frame = nullptr;
  ::backtrace(&frame, 1);

  stack_t stack{};
  stack.ss_sp = g_signal_stack;
  stack.ss_size = sizeof g_signal_stack;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_sigaction = on_fatal_signal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
  std::set_terminate(on_terminate);
  return {};
}

void write_crash_report(std::string_view reason) {
  const int fd = open_report();
  if (fd < 0) return;
  const std::string line(reason);
  put(fd, line.c_str());
  put(fd, "\n");
  put_backtrace(fd);
  ::close(fd);
}

std::vector<CrashReport> pending_crash_reports(const std::filesystem::path& folder,
                                               std::size_t keep) {
  namespace fs = std::filesystem;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || name.rfind("crash-", 0) != 0 ||
        entry.path().extension() != ".txt" || entry.path().string() == g_report_path) {
      continue;
    }
    files.emplace_back(entry.last_write_time(error), entry.path());
  }
  std::sort(files.begin(), files.end());
  const std::size_t dropped = files.size() > keep ? files.size() - keep : 0;
  std::vector<CrashReport> reports;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i < dropped) {
      fs::remove(files[i].second, error);
      continue;
    }
    std::ifstream in(files[i].second, std::ios::binary);
    std::string text;
    text.resize(kMaxReportBytes);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    reports.push_back({files[i].second, std::move(text)});
  }
  return reports;
}

}  // namespace base
