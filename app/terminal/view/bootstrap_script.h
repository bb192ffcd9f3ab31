#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/terminal/model/session/shell.h"
#include "base/error.h"

namespace vorn::terminal {

// The fish bootstrap script waiting in a private file for the shell to source it. The file is
// removed when this goes.
class BootstrapFile {
 public:
  // A new file in `directory`, created exclusively with mode 0600, holding `contents`.
  static base::Result<BootstrapFile> create(const std::filesystem::path& directory,
                                            std::string_view contents);

  BootstrapFile(BootstrapFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  BootstrapFile& operator=(BootstrapFile&& other) noexcept;
  BootstrapFile(const BootstrapFile&) = delete;
  BootstrapFile& operator=(const BootstrapFile&) = delete;
  ~BootstrapFile() { remove(); }

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit BootstrapFile(std::filesystem::path path) : path_(std::move(path)) {}
  void remove();

  std::filesystem::path path_;
};

// The integration script of a shell, compiled in; a missing one is a broken build.
std::string_view bootstrap_script(tty::Shell shell);

// Where the fish script's file goes: the user's runtime directory, else the temporary one.
std::filesystem::path bootstrap_file_directory();

// What the terminal view types to hand a shell its script. zsh and bash read it as input.
// fish sources it from a file in `directory`; when none can be written there, the script goes
// inline as one bracketed paste.
struct BootstrapInput {
  std::string bytes;
  std::optional<BootstrapFile> file;
};
BootstrapInput bootstrap_input(tty::Shell shell, std::string_view script,
                               const std::filesystem::path& directory);

}  // namespace vorn::terminal
