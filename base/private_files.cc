#include "base/private_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fmt/format.h>

namespace base {
namespace {

Error errno_error(std::string_view what, const std::filesystem::path& path) {
  return Error(fmt::format("{} {}: {}", what, path.string(), std::strerror(errno)));
}

}  // namespace

Result<std::filesystem::path> xdg_directory(std::string_view variable,
                                            std::string_view home_fallback) {
  if (const char* value = std::getenv(std::string(variable).c_str());
      value != nullptr && value[0] == '/') {
    return std::filesystem::path(value);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / home_fallback;
  }
  return make_error(fmt::format("neither {} nor HOME is set", variable));
}

Result<void> create_private_directory(const std::filesystem::path& dir) {
  std::filesystem::path partial;
  for (const auto& part : dir) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      return tl::unexpected(errno_error("cannot create directory", partial));
    }
  }
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) {
    return tl::unexpected(errno_error("cannot read directory", dir));
  }
  if (!S_ISDIR(info.st_mode)) {
    return make_error(fmt::format("{} is not a directory", dir.string()));
  }
  if ((info.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) {
    return tl::unexpected(errno_error("cannot restrict directory", dir));
  }
  return {};
}

Result<void> create_private_file(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    return tl::unexpected(errno_error("cannot open file", file));
  }
  const bool narrowed = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!narrowed) {
    return tl::unexpected(errno_error("cannot restrict file", file));
  }
  return {};
}

}  // namespace base
