/*
 * Opens libsecret at run time and keeps the outcome, function table or error, for the life of the
 * process.
 */
#include "ui/platform/linux/secure_storage/secret_library.h"

#include "base/loaded_library.h"

namespace vuvodo::linux_platform {
namespace {

base::Result<SecretLibrary> load_secret() {
  SecretLibrary secret{};
  // Each pair ties a pointer to a symbol looked up by name. The pointer types come from
  // libsecret's header, but the compiler cannot check the strings, so a field and its name must be
  // changed together.
  auto loaded = base::load_library(
      "libsecret-1.so.0",
      {{secret.attributes_build, "secret_attributes_build"},
       {secret.service_store_sync, "secret_service_store_sync"},
       {secret.password_lookup_binary_sync, "secret_password_lookup_binary_sync"},
       {secret.password_clear_sync, "secret_password_clear_sync"},
       {secret.value_new, "secret_value_new"},
       {secret.value_get, "secret_value_get"},
       {secret.value_unref, "secret_value_unref"}});
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  return secret;
}

}  // namespace

const base::Result<SecretLibrary>& secret_library() {
  // A function's static is made once, and other threads wait for it.
  static const base::Result<SecretLibrary> secret = load_secret();
  return secret;
}

}  // namespace vuvodo::linux_platform
