/*
 * Adapts the Linux desktop's secret store to the server layer's storage interface, passing keys
 * and values through unchanged and returning the store's errors to the caller.
 */
#include "app/startup/desktop_secure_storage.h"

#include "ui/platform/linux/secure_storage/secure_storage.h"

namespace vorn::startup {
namespace {

class DesktopSecureStorage final : public server::SecureStorage {
 public:
  base::Result<void> write_to_secure_storage(std::string_view key,
                                             std::string_view value) override {
    return store_.write(key, value);
  }
  base::Result<std::string> read_from_secure_storage(std::string_view key) override {
    return store_.read(key);
  }
  base::Result<void> remove_from_secure_storage(std::string_view key) override {
    // The error is moved across by hand, and whatever a successful removal returns is dropped,
    // since the interface reports only success or failure.
    auto removed = store_.remove(key);
    if (!removed) return tl::unexpected(std::move(removed.error()));
    return {};
  }

 private:
  vuvodo::linux_platform::SecureStorage store_{kSecureStorageService};
};

}  // namespace

// Each call makes a new adapter, but all of them use the same service name.
std::shared_ptr<server::SecureStorage> desktop_secure_storage() {
  return std::make_shared<DesktopSecureStorage>();
}

}  // namespace vorn::startup
