#pragma once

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

  std::optional<std::string> read(std::string_view key) const;
  // Stores the value and rewrites the file atomically.
  base::Result<void> write(std::string_view key, std::string value);

  const std::optional<std::string>& load_error() const { return load_error_; }

 private:
  void load();

  std::filesystem::path path_;
  std::map<std::string, std::string, std::less<>> values_;
  std::optional<std::string> load_error_;
};

}  // namespace vuvodo::linux_platform
