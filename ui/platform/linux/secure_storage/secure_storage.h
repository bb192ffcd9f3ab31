#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vuvodo::linux_platform {

// Secrets in the desktop's Secret Service, one item per key under the application's name.
// Without a Secret Service every operation fails and says so; nothing is ever kept in a file.
class SecureStorage {
 public:
  explicit SecureStorage(std::string service) : service_(std::move(service)) {}

  // Replaces the value a key had.
  base::Result<void> write(std::string_view key, std::string_view value) const;
  // Not found is an error, as is a value that is not UTF-8 text.
  base::Result<std::string> read(std::string_view key) const;
  // False when nothing was stored under the key.
  base::Result<bool> remove(std::string_view key) const;

 private:
  std::string service_;
};

}  // namespace vuvodo::linux_platform
