#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace vuvodo::linux_platform {

// Preferences as text keys and JSON-text values in one JSON object file, private to the user.
// A value the file holds as a JSON string is that text; any other JSON value (a number, a
// boolean, an array, an object, null: what a hand edit writes) is its JSON text, and stays in
// its own form in the file until the key is written.
class UserDefaults {
 public:
  // `$XDG_CONFIG_HOME/vorn/user_defaults.json`, or under `~/.config` without the variable.
  static std::filesystem::path default_path();

  // What the user should be told about the file; each message names it by its full path.
  using Notice = std::function<void(const std::string& message)>;

  // Reads the file if it exists. A file that is not a JSON object is left where it is, unread,
  // and `load_error` says so; the defaults then keep what was read before (nothing at first).
  // The first write after that keeps the unreadable file as a copy beside it before replacing
  // it. `notice` hears of each of these, and of a key the file holds twice.
  explicit UserDefaults(std::filesystem::path path, Notice notice = {});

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
  struct Stored {
    std::string text;
    // Whether the file holds it as a JSON value of its own rather than a JSON string.
    bool written_as_json = false;
  };
  using Values = std::map<std::string, Stored, std::less<>>;
  static base::Result<Values> parse(std::string_view text, std::vector<std::string>& repeated);

  std::optional<Stamp> stamp() const;
  void reload_if_changed() const;
  void load() const;
  void tell(const std::string& message) const;

  std::filesystem::path path_;
  Notice notice_;
  // A copy of the file's contents, refreshed when the file changes.
  mutable Values values_;
  mutable std::optional<Stamp> loaded_;
  mutable std::optional<std::string> load_error_;
  mutable std::uint64_t outside_changes_ = 0;
};

}  // namespace vuvodo::linux_platform
