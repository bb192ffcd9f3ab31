#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/damaged_files/ignored_value.h"
#include "app/settings/user_defaults_store.h"
#include "base/logging.h"
#include "ui/platform/linux/user_defaults/user_defaults.h"

namespace vorn::settings {

// The preferences in the platform's user-defaults file, shared by every thread.
class FileUserDefaults : public UserDefaultsStore {
 public:
  // Whatever is wrong with the file is told in the window.
  explicit FileUserDefaults(const std::filesystem::path& path)
      : path_(path), defaults_(path, [path](const std::string& message) {
          DamagedFiles::of_process().report_value(*base::logger("vorn::settings"), path, "",
                                                  message);
        }) {}

  // Tells the values that the readers of the settings could not use, in the window.
  void tell_ignored(const IgnoredValues& ignored) const {
    report_ignored_values(*base::logger("vorn::settings"), path_, ignored);
  }

  std::optional<std::string> read_from_user_defaults(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    return defaults_.read(key);
  }
  // See `UserDefaults::outside_changes`.
  std::uint64_t outside_changes() const {
    std::lock_guard lock(mutex_);
    return defaults_.outside_changes();
  }
  void write_to_user_defaults(std::string_view key, std::string json) override {
    std::lock_guard lock(mutex_);
    if (auto written = defaults_.write(key, std::move(json)); !written) {
      base::logger("vorn::settings")
          ->error("Failed to write {} to user defaults: {}", key, written.error().to_string());
    }
  }

 private:
  const std::filesystem::path path_;
  mutable std::mutex mutex_;
  vuvodo::linux_platform::UserDefaults defaults_;
};

}  // namespace vorn::settings
