#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::server {

// The desktop's secret store, where the signed-in user is kept between runs. Calls may block on
// the desktop's services: make them off the main thread.
class SecureStorage {
 public:
  virtual ~SecureStorage() = default;
  // Replaces the value the key had.
  virtual base::Result<void> write_to_secure_storage(std::string_view key,
                                                     std::string_view value) = 0;
  // Fails when the key holds nothing or the store cannot be reached.
  virtual base::Result<std::string> read_from_secure_storage(std::string_view key) = 0;
  // Succeeds also when the key held nothing.
  virtual base::Result<void> remove_from_secure_storage(std::string_view key) = 0;
};

}  // namespace vorn::server
