#pragma once

#include <mutex>

#include "app/settings/user_defaults_store.h"
#include "base/test_temp_dir.h"
#include "ui/platform/linux/user_defaults/user_defaults.h"

namespace vorn::settings {

// For tests: the platform's user-defaults file in a temporary directory.
class TestUserDefaults : public UserDefaultsStore {
 public:
  TestUserDefaults() : defaults_(dir_.path() / "user_defaults.json") {}

  std::optional<std::string> read_from_user_defaults(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    return defaults_.read(key);
  }
  void write_to_user_defaults(std::string_view key, std::string json) override {
    std::lock_guard lock(mutex_);
    (void)defaults_.write(key, std::move(json));
  }

 private:
  base::TempDir dir_;
  mutable std::mutex mutex_;
  vuvodo::linux_platform::UserDefaults defaults_;
};

}  // namespace vorn::settings
