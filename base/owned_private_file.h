#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "base/error.h"

namespace base {

// A file of mode 0600 under a fresh name, handed to a child process (a script a shell sources,
// a secret it reads once), that goes with its holder: removed when the holder goes or takes
// another one, unless it was moved on.
class OwnedPrivateFile {
 public:
  // Created exclusively in `directory` as `prefix` and six random characters, holding
  // `contents`.
  static Result<OwnedPrivateFile> create(const std::filesystem::path& directory,
                                         std::string_view prefix, std::string_view contents);

  OwnedPrivateFile(OwnedPrivateFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  OwnedPrivateFile& operator=(OwnedPrivateFile&& other) noexcept;
  OwnedPrivateFile(const OwnedPrivateFile&) = delete;
  OwnedPrivateFile& operator=(const OwnedPrivateFile&) = delete;
  ~OwnedPrivateFile() { remove(); }

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit OwnedPrivateFile(std::filesystem::path path) : path_(std::move(path)) {}
  void remove();

  std::filesystem::path path_;
};

// Where such files go: the user's runtime directory, else the temporary one.
std::filesystem::path runtime_or_temporary_directory();

}  // namespace base
