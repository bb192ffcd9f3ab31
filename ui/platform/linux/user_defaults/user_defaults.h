#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace vuvodo::linux_platform {

// Preferences as text keys and text values in one JSON object file, private to the user.
class UserDefaults {
 public:
  // `$XDG_CONFIG_HOME/vorn/user_defaults.json`, or under `~/.config` without the variable.
  static std::filesystem::path default_path();

  // Reads the file if it exists. A file that cannot be read as defaults is moved aside to a
  // backup beside it, and `load_error` says so; the defaults then start empty.
  explicit UserDefaults(std::filesystem::path path);

  // Both read the file again first if it changed since it was last read or written: an edit
  // made while the program runs is seen, and a write never drops a key someone else added.
  std::optional<std::string> read(std::string_view key) const;
  // Stores the value and rewrites the file atomically.
  base::Result<void> write(std::string_view key, std::string value);

  const std::optional<std::string>& load_error() const { return load_error_; }

  // How many times the file was found changed by someone else (an edit by hand) since it was
  // first read; it is looked at again first.
  std::uint64_t outside_changes() const;

 private:
  // What tells one version of the file from another.
  struct Stamp {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    ino_t inode = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::optional<Stamp> stamp() const;
  void reload_if_changed() const;
  void load() const;

  std::filesystem::path path_;
  // A copy of the file's contents, refreshed when the file changes.
  mutable std::map<std::string, std::string, std::less<>> values_;
  mutable std::optional<Stamp> loaded_;
  mutable std::optional<std::string> load_error_;
  mutable std::uint64_t outside_changes_ = 0;
};

}  // namespace vuvodo::linux_platform
