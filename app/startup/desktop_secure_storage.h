#pragma once

#include <memory>
#include <string>

#include "app/services/server/secure_storage.h"

namespace vorn::startup {

// The program's secrets in the desktop's Secret Service, filed under the program's name.
std::shared_ptr<server::SecureStorage> desktop_secure_storage();

// The name the program's secrets are filed under.
inline constexpr const char* kSecureStorageService = "vorn";

}  // namespace vorn::startup
