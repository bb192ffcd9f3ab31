#include "ui/platform/linux/app/system_opener.h"

#include <glib.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "ui/common/openable_url.h"

extern char** environ;

namespace vuvodo::linux_platform {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Why a reaped opener failed; none when it succeeded.
std::optional<std::string> opener_failure(const std::string& program, int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return std::nullopt;
    return program + " failed with exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    return program + " was ended by signal " + std::to_string(WTERMSIG(status));
  }
  return std::nullopt;
}

// An opener still running this long after it started has found what opens the target and
// started it; xdg-open then waits for that program, and its end tells how the program ended
// (an editor closed with a non-zero status makes it fail), not whether the launch failed. Its
// own failures (nothing to open with, no such file) come within moments.
constexpr auto kOpenerLaunchTime = std::chrono::seconds(5);

}  // namespace

// The callbacks of the openers still running, kept here rather than on the reaping threads so
// that each is run or dropped on the main thread, where what it holds belongs.
struct SystemOpener::Reports {
  std::mutex mutex;
  // Emptied when the opener goes, so nothing is posted after that.
  PostToMain post_to_main;
  std::map<uint64_t, platform::LateOpenFailure> waiting;
  uint64_t next_id = 0;
};

SystemOpener::SystemOpener(PostToMain post_to_main, std::string program)
    : program_(std::move(program)), reports_(std::make_shared<Reports>()) {
  reports_->post_to_main = std::move(post_to_main);
}

SystemOpener::~SystemOpener() {
  std::map<uint64_t, platform::LateOpenFailure> dropped;
  std::lock_guard lock(reports_->mutex);
  reports_->post_to_main = nullptr;
  dropped.swap(reports_->waiting);
}

base::Result<void> SystemOpener::open_url(std::string_view url,
                                          platform::LateOpenFailure on_late_failure) const {
  if (base::Result<void> openable = check_openable_url(url); !openable) {
    return openable;
  }
  return spawn(std::string(url), std::move(on_late_failure));
}

base::Result<void> SystemOpener::open_file_path(std::string_view path,
                                                platform::LateOpenFailure on_late_failure) const {
  if (!g_utf8_validate(path.data(), static_cast<gssize>(path.size()), nullptr)) {
    return base::make_error("the path is not UTF-8");
  }
  std::string expanded(path);
  if (expanded.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    expanded = std::string(home != nullptr ? home : "") + expanded.substr(1);
  }
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(expanded, error).lexically_normal();
  struct stat info {};
  if (error || ::stat(absolute.c_str(), &info) != 0) {
    return base::make_error("cannot open " + absolute.string() + ": no such file");
  }
  if (lower(absolute.extension().string()) == ".desktop") {
    return base::make_error("refusing to open a desktop launcher");
  }
  if (S_ISREG(info.st_mode) && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) {
    return base::make_error("refusing to open an executable file");
  }
  return spawn(absolute.string(), std::move(on_late_failure));
}

base::Result<void> SystemOpener::spawn(const std::string& argument,
                                       platform::LateOpenFailure on_late_failure) const {
  // "--" is not understood by xdg-open; an argument starting with '-' cannot reach here, since
  // URLs start with their scheme and paths are absolute.
  const char* argv[] = {program_.c_str(), argument.c_str(), nullptr};
  pid_t pid = -1;
  int failed =
      posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ);
  if (failed != 0) {
    return base::make_error("cannot run " + program_ + ": " + std::strerror(failed));
  }
  std::optional<uint64_t> id;
  if (on_late_failure) {
    std::lock_guard lock(reports_->mutex);
    id = reports_->next_id++;
    reports_->waiting.emplace(*id, std::move(on_late_failure));
  }
  // xdg-open may wait for the program it started, so its end is awaited off the main thread.
  std::thread([pid, id, program = program_, reports = reports_,
               started = std::chrono::steady_clock::now()] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!id) return;
    const bool launched = std::chrono::steady_clock::now() - started >= kOpenerLaunchTime;
    std::lock_guard lock(reports->mutex);
    if (!reports->post_to_main) return;
    auto waiting = reports->waiting.extract(*id);
    reports->post_to_main([on_late_failure = std::move(waiting.mapped()),
                           failure = launched ? std::nullopt
                                              : opener_failure(program, status)]() mutable {
      if (failure) on_late_failure(base::Error(std::move(*failure)));
    });
  }).detach();
  return {};
}

}  // namespace vuvodo::linux_platform
