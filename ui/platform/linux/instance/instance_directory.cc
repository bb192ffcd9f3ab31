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
  // lstat does not follow links, so a link to a directory fails the type check below.
  if (::lstat(dir.c_str(), &info) != 0) {
    return base::make_error(fmt::format("{}: {}", dir.string(), std::strerror(errno)));
  }
  if (!S_ISDIR(info.st_mode)) {
    return base::make_error(fmt::format("{} is not a directory", dir.string()));
  }
  if (info.st_uid != ::geteuid()) {
    return base::make_error(fmt::format("{} belongs to another user", dir.string()));
  }
  // The mask includes the setuid, setgid and sticky bits, so 01700 is refused just like 0755, and
  // so is a stricter 0500.
  if ((info.st_mode & 07777) != 0700) {
    return base::make_error(
        fmt::format("{} has mode {:o}, not 700", dir.string(), info.st_mode & 07777));
  }
  return {};
}

// Makes `dir` 0700 when missing; then it must be private, whoever made it.
base::Result<void> make_private_directory(const std::filesystem::path& dir) {
  // An existing directory is no error here; its mode is left alone and the check at the end
  // decides whether it can be used.
  if (::mkdir(dir.c_str(), 0700) == 0) {
    // The umask may have taken bits away; none may be added back by it.
    ::chmod(dir.c_str(), 0700);
  } else if (errno != EEXIST) {
    return base::make_error(
        fmt::format("Error creating path {}: {}", dir.string(), std::strerror(errno)));
  }
  return check_private_directory(dir);
}

}  // namespace

base::Result<std::filesystem::path> runtime_directory_stand_in() {
  const char* temporary = std::getenv("TMPDIR");
  const std::filesystem::path base =
      temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
  // The user id in the name keeps users who share the temporary directory apart.
  std::filesystem::path dir = base / fmt::format("vorn-runtime-{}", ::geteuid());
  if (auto made = make_private_directory(dir); !made) return tl::unexpected(made.error());
  return dir;
}

base::Result<std::filesystem::path> instance_directory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::filesystem::path base;
  if (runtime != nullptr && runtime[0] == '/') {
    if (auto checked = check_private_directory(runtime); !checked) {
      return tl::unexpected(checked.error());
    }
    base = runtime;
  } else {
    auto stand_in = runtime_directory_stand_in();
    if (!stand_in) return tl::unexpected(stand_in.error());
    base = std::move(*stand_in);
  }
  std::filesystem::path dir = base / "vorn";
  if (auto made = make_private_directory(dir); !made) return tl::unexpected(made.error());
  return dir;
}

namespace {

// "-" and the display's name in characters a file name keeps (":0" gives "-0"), or nothing
// without a display.
std::string display_suffix() {
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as unset, and the Wayland name is tried next.
  if (display == nullptr || *display == '\0') display = std::getenv("WAYLAND_DISPLAY");
  if (display == nullptr || *display == '\0') return {};
  std::string suffix = "-";
  for (const char* c = display; *c != '\0'; ++c) {
    // Only a leading colon is skipped. In "localhost:10.0" the colon becomes an underscore, giving
    // "-localhost_10.0"; a slash is replaced too, so the suffix cannot add a path component.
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
  // An equal length is refused as well, because sun_path needs a byte for the terminating null:
  // with the 108 bytes Linux gives it, 107 characters fit.
  if (socket.string().size() >= sizeof(sockaddr_un::sun_path)) {
    return base::make_error(fmt::format("socket path {} is too long", socket.string()));
  }
  return socket;
}

}  // namespace vuvodo::linux_platform
