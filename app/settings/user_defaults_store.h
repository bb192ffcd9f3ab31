#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::settings {

// The platform's store of preferences: text keys holding JSON texts. Safe to use from any
// thread.
class UserDefaultsStore {
 public:
  virtual ~UserDefaultsStore() = default;
  virtual std::optional<std::string> read_from_user_defaults(std::string_view key) const = 0;
  // Failures are the store's to log; a setter carries on with the live value.
  virtual void write_to_user_defaults(std::string_view key, std::string json) = 0;
};

}  // namespace vorn::settings
