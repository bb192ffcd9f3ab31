#include "ui/platform/linux/instance/instance_directory.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vuvodo::linux_platform {
namespace {

// A directory (not a link to one) that we own and nobody else may enter.
base::Result<void> check_private_directory(const std::filesystem::path& dir) {
  struct stat info {};
  if (::lstat(dir.c_str(), &info) != 0) {
    return base::make_error(fmt::format("{}: {}", dir.string(), std::strerror(errno)));
  }
  if (!S_ISDIR(info.st_mode)) {
    return base::make_error(fmt::format("{} is not a directory", dir.string()));
  }
  if (info.st_uid != ::geteuid()) {
    return base::make_error(fmt::format("{} belongs to another user", dir.string()));
  }
  if ((info.st_mode & 07777) != 0700) {
    return base::make_error(
        fmt::format("{} has mode {:o}, not 700", dir.string(), info.st_mode & 07777));
  }
  return {};
}

}  // namespace

base::Result<std::filesystem::path> instance_directory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') {
    return base::make_error("XDG_RUNTIME_DIR is not set to an absolute path");
  }
  if (auto checked = check_private_directory(runtime); !checked) {
    return tl::unexpected(checked.error());
  }
  std::filesystem::path dir = std::filesystem::path(runtime) / "vorn";
  if (::mkdir(dir.c_str(), 0700) == 0) {
    // The umask may have taken bits away; none may be added back by it.
    ::chmod(dir.c_str(), 0700);
  } else if (errno != EEXIST) {
    return base::make_error(
        fmt::format("Error creating path {}: {}", dir.string(), std::strerror(errno)));
  }
  if (auto checked = check_private_directory(dir); !checked) {
    return tl::unexpected(checked.error());
  }
  return dir;
}

namespace {

// "-" and the display's name in characters a file name keeps (":0" gives "-0"), or nothing
// without a display.
std::string display_suffix() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') display = std::getenv("WAYLAND_DISPLAY");
  if (display == nullptr || *display == '\0') return {};
  std::string suffix = "-";
  for (const char* c = display; *c != '\0'; ++c) {
    if (*c == ':' && c == display) continue;
    const bool kept = std::isalnum(static_cast<unsigned char>(*c)) || *c == '.' || *c == '-';
    suffix += kept ? *c : '_';
  }
  return suffix;
}

}  // namespace

base::Result<std::filesystem::path> instance_socket_path(const std::filesystem::path& directory,
                                                         std::string_view name) {
  std::filesystem::path socket = directory / (std::string(name) + display_suffix() + ".sock");
  if (socket.string().size() >= sizeof(sockaddr_un::sun_path)) {
    return base::make_error(fmt::format("socket path {} is too long", socket.string()));
  }
  return socket;
}

}  // namespace vuvodo::linux_platform
