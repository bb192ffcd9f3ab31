#pragma once

#include <memory>

#include "app/settings/file_user_defaults.h"
#include "base/test_temp_dir.h"

namespace vorn::settings {

// For tests: the platform's user-defaults file in a temporary directory.
class TestUserDefaults : public FileUserDefaults {
 public:
  TestUserDefaults() : TestUserDefaults(std::make_unique<base::TempDir>()) {}

 private:
  explicit TestUserDefaults(std::unique_ptr<base::TempDir> dir)
      : FileUserDefaults(dir->path() / "user_defaults.json"), dir_(std::move(dir)) {}

  std::unique_ptr<base::TempDir> dir_;
};

}  // namespace vorn::settings
