/*
 * Finds base folders from the environment, and creates or replaces files and folders that end with
 * owner-only permissions. Failures come back as error values, with the errno text where a system
 * call failed. Replacing a file goes through a temporary sibling: write, flush, close, rename,
 * then a flush of the folder. Folder creation joins in only when the parent is absent, so an
 * existing parent keeps its mode.
 */
#include "base/private_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace base {
namespace {

// Reads errno when called, so it must run before any other call that can change it.
Error errno_error(std::string_view what, const std::filesystem::path& path) {
  return Error(fmt::format("{} {}: {}", what, path.string(), std::strerror(errno)));
}

}  // namespace

Result<std::filesystem::path> xdg_directory(std::string_view variable,
                                            std::string_view home_fallback) {
  // A relative or empty value counts as unset and falls through to HOME.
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
    // EEXIST is accepted for anything of that name, even a plain file; the stat below then decides
    // for the last component.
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
  // The mode given to open applies only to a file it creates; an existing one needs this call.
  const bool narrowed = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!narrowed) {
    return tl::unexpected(errno_error("cannot restrict file", file));
  }
  return {};
}

Result<void> replace_private_file(const std::filesystem::path& file, std::string_view bytes) {
  // A bare name such as "log" has no parent part, so its folder is the current one.
  const std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code missing;
  if (!std::filesystem::exists(parent, missing)) {
    if (auto made = create_private_directory(parent); !made) {
      return made;
    }
  }
  // mkstemp overwrites the six X in place; a name in the same folder keeps the rename within one
  // filesystem.
  std::string temp = file.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());  // 0600, created exclusively
  if (fd < 0) {
    return tl::unexpected(errno_error("cannot create a temporary file for", file));
  }
  auto fail = [&](std::string_view what) -> Result<void> {
    // Built first, as close and unlink can change errno.
    Error error = errno_error(what, file);
    ::close(fd);
    ::unlink(temp.c_str());
    return tl::unexpected(std::move(error));
  };
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return fail("cannot write");
    }
    // write may take fewer bytes than asked: after 3 of 10, the next round offers the remaining 7.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (::fsync(fd) != 0) {
    return fail("cannot write");
  }
  if (::close(fd) != 0) {
    // `fail` is not used from here on, since it would close the descriptor a second time.
    Error error = errno_error("cannot write", file);
    ::unlink(temp.c_str());
    return tl::unexpected(std::move(error));
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    Error error = errno_error("cannot replace", file);
    ::unlink(temp.c_str());
    return tl::unexpected(std::move(error));
  }
  // The rename itself reaches the disk only with its folder.
  if (const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace base
