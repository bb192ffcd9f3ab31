/*
 * Holds secrets in a map under one mutex; while `locked` is set writes fail, but reads and
 * removals still work.
 */
#pragma once

// Test support: the desktop's secret store, in memory; it can be locked.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/server/secure_storage.h"

namespace vorn::server {

class MemorySecureStorage final : public SecureStorage {
 public:
  base::Result<void> write_to_secure_storage(std::string_view key,
                                             std::string_view value) override {
    std::lock_guard lock(mutex);
    // A refused write leaves the earlier value in place.
    if (locked) return base::make_error("the keyring is locked");
    values[std::string(key)] = std::string(value);
    return {};
  }
  base::Result<std::string> read_from_secure_storage(std::string_view key) override {
    // value() takes the mutex itself; locking here as well would lock a non-recursive mutex twice
    // on one thread.
    auto found = value(std::string(key));
    if (!found) return base::make_error("no such item");
    return *found;
  }
  base::Result<void> remove_from_secure_storage(std::string_view key) override {
    std::lock_guard lock(mutex);
    // Erasing an absent key does nothing, so removal succeeds either way.
    values.erase(std::string(key));
    return {};
  }
  std::optional<std::string> value(const std::string& key) {
    std::lock_guard lock(mutex);
    auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }
  std::mutex mutex;
  bool locked = false;
  std::map<std::string, std::string> values;
};

}  // namespace vorn::server
