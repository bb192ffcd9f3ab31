/*
 * Creates a private file, fills it and ties its removal to one holder; also picks the directory
 * for such files. An empty `path_` means that nothing is owned, and a move leaves its source in
 * that state, so the file has one remover.
 */
#include "base/owned_private_file.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace base {
namespace {

// A write may take only part of the bytes, so the view shrinks until it is empty. A return of 0
// counts as failure, which keeps the loop from spinning.
bool write_all(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

Result<OwnedPrivateFile> OwnedPrivateFile::create(const std::filesystem::path& directory,
                                                  std::string_view prefix,
                                                  std::string_view contents) {
  // mkstemp replaces the six X's in place, so this must be a mutable string; it then holds the
  // real name.
  std::string path = (directory / (std::string(prefix) + "XXXXXX")).string();
  // mkstemp opens with O_EXCL and mode 0600.
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    return make_error(fmt::format("creating {}: {}", path, std::strerror(errno)));
  }
  // Owned before anything is written, so the error return below also removes a partly written
  // file.
  OwnedPrivateFile file{std::filesystem::path(path)};
  const bool written = write_all(fd, contents);
  // Closed even after a failed write, so the descriptor does not leak.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) return make_error("writing " + path);
  return file;
}

OwnedPrivateFile& OwnedPrivateFile::operator=(OwnedPrivateFile&& other) noexcept {
  // Without this check a self-move would delete the file it should keep.
  if (this != &other) {
    remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

void OwnedPrivateFile::remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  path_.clear();
}

std::filesystem::path runtime_or_temporary_directory() {
  // An empty variable counts as unset.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
    return runtime;
  }
  std::error_code error;
  std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : temporary;
}

}  // namespace base
