#include "app/terminal/view/bootstrap_script.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "app/config/assets/assets.h"
#include "app/terminal/model/grid/terminal_mode.h"
#include "app/terminal/view/shell_input_bytes.h"
#include "base/fatal.h"
#include "base/path.h"

namespace vorn::terminal {

namespace {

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

base::Result<BootstrapFile> BootstrapFile::create(const std::filesystem::path& directory,
                                                  std::string_view contents) {
  std::string path = (directory / ".tmpXXXXXX").string();
  // mkstemp opens with O_EXCL and mode 0600.
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    return base::make_error(fmt::format("creating the bootstrap file: {}", std::strerror(errno)));
  }
  BootstrapFile file{std::filesystem::path(path)};
  const bool written = write_all(fd, contents);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) return base::make_error("writing the bootstrap file");
  return file;
}

BootstrapFile& BootstrapFile::operator=(BootstrapFile&& other) noexcept {
  if (this != &other) {
    remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

void BootstrapFile::remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  path_.clear();
}

std::string_view bootstrap_script(tty::Shell shell) {
  const std::string path = fmt::format("bootstrap/{}.sh", tty::shell_name(shell));
  auto script = Assets::get(path);
  if (!script) base::fatal("failed to retrieve " + path + " from assets");
  return *script;
}

std::filesystem::path bootstrap_file_directory() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
    return runtime;
  }
  std::error_code error;
  std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : temporary;
}

BootstrapInput bootstrap_input(tty::Shell shell, std::string_view script,
                               const std::filesystem::path& directory) {
  if (shell != tty::Shell::Fish) return {std::string(script), std::nullopt};
  auto file = BootstrapFile::create(directory, script);
  if (file) {
    std::string bytes = " source " + base::escape(file->path().string()) + "\n";
    return {std::move(bytes), std::move(*file)};
  }
  return {" " + paste_bytes(script, term_mode::kBracketedPaste) + "\n", std::nullopt};
}

}  // namespace vorn::terminal
