#include "ui/platform/linux/app/system_opener.h"

#include <glib.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

}  // namespace

base::Result<void> SystemOpener::open_url(std::string_view url) const {
  if (base::Result<void> openable = check_openable_url(url); !openable) {
    return openable;
  }
  return spawn(std::string(url));
}

base::Result<void> SystemOpener::open_file_path(std::string_view path) const {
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
  return spawn(absolute.string());
}

base::Result<void> SystemOpener::spawn(const std::string& argument) const {
  // "--" is not understood by xdg-open; an argument starting with '-' cannot reach here, since
  // URLs start with their scheme and paths are absolute.
  const char* argv[] = {program_.c_str(), argument.c_str(), nullptr};
  pid_t pid = -1;
  int failed =
      posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ);
  if (failed != 0) {
    return base::make_error("cannot run " + program_ + ": " + std::strerror(failed));
  }
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return {};
}

}  // namespace vuvodo::linux_platform
