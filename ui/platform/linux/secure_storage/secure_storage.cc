/*
 * Stores, reads and removes secrets through libsecret's blocking calls. Each operation first
 * obtains the function table, so a library that cannot be loaded fails just like a service that
 * cannot be reached, with an error naming the operation. Items are found by the schema and the
 * pair of service and account, which all three operations must pass alike.
 */
#include "ui/platform/linux/secure_storage/secure_storage.h"

#include <fmt/format.h>

#include "base/utf8.h"
#include "ui/platform/linux/secure_storage/secret_library.h"

namespace vuvodo::linux_platform {
namespace {

// The list of attributes ends at the null name. With SECRET_SCHEMA_NONE the schema's name takes
// part in matching too, so changing it or an attribute name would leave items already stored out
// of reach.
const SecretSchema* schema() {
  static const SecretSchema kSchema = {"dev.vorn.Vorn.SecureStorage",
                                       SECRET_SCHEMA_NONE,
                                       {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                       0,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr};
  return &kSchema;
}

// Takes ownership of the error, which must not be null. The message is copied into the string
// before the error that holds it is freed.
base::Error service_error(GError* error, std::string_view what) {
  std::string message = fmt::format("cannot {} in the Secret Service: {}", what, error->message);
  g_error_free(error);
  return base::Error(message);
}

// The library, or why the Secret Service cannot be reached through it.
base::Result<const SecretLibrary*> library(std::string_view what) {
  const base::Result<SecretLibrary>& secret = secret_library();
  if (!secret) {
    // The failure is shared by all callers, so the context goes onto a copy.
    return tl::unexpected(
        base::Error(secret.error()).context(fmt::format("cannot {} in the Secret Service", what)));
  }
  // Points into a function's static, so it stays valid after this returns.
  return &*secret;
}

}  // namespace

base::Result<void> SecureStorage::write(std::string_view key, std::string_view value) const {
  auto loaded = library("store a secret");
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  const SecretLibrary& lib = **loaded;
  // A string_view need not end in NUL, and libsecret takes attributes as C strings.
  std::string account(key);
  std::string label = fmt::format("{} {}", service_, account);
  // Passed as bytes with their length: a value may hold any text, NUL included.
  SecretValue* secret =
      lib.value_new(value.data(), static_cast<gssize>(value.size()), "text/plain");
  GHashTable* attributes = lib.attributes_build(schema(), "service", service_.c_str(), "account",
                                                account.c_str(), nullptr);
  GError* error = nullptr;
  gboolean stored = lib.service_store_sync(nullptr, schema(), attributes, SECRET_COLLECTION_DEFAULT,
                                           label.c_str(), secret, nullptr, &error);
  // Released before the result is looked at, so success and failure both free them.
  g_hash_table_unref(attributes);
  lib.value_unref(secret);
  if (!stored) {
    return tl::unexpected(service_error(error, "store a secret"));
  }
  return {};
}

base::Result<std::string> SecureStorage::read(std::string_view key) const {
  auto loaded = library("read a secret");
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  const SecretLibrary& lib = **loaded;
  std::string account(key);
  GError* error = nullptr;
  SecretValue* secret = lib.password_lookup_binary_sync(
      schema(), nullptr, &error, "service", service_.c_str(), "account", account.c_str(), nullptr);
  // A null secret comes back both for a failure and for no match; only the error tells them apart,
  // so it is checked first.
  if (error != nullptr) {
    return tl::unexpected(service_error(error, "read a secret"));
  }
  if (secret == nullptr) {
    return base::make_error(fmt::format("no secret is stored under \"{}\"", account));
  }
  gsize length = 0;
  const gchar* bytes = lib.value_get(secret, &length);
  // The bytes belong to the secret, so they are copied before it is released.
  std::string value(bytes, length);
  lib.value_unref(secret);
  if (!base::is_valid_utf8(value)) {
    return base::make_error(fmt::format("the secret under \"{}\" is not text", account));
  }
  return value;
}

base::Result<bool> SecureStorage::remove(std::string_view key) const {
  auto loaded = library("remove a secret");
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  const SecretLibrary& lib = **loaded;
  std::string account(key);
  GError* error = nullptr;
  gboolean removed = lib.password_clear_sync(schema(), nullptr, &error, "service", service_.c_str(),
                                             "account", account.c_str(), nullptr);
  if (error != nullptr) {
    return tl::unexpected(service_error(error, "remove a secret"));
  }
  // FALSE without an error means that no item matched.
  return removed != FALSE;
}

}  // namespace vuvodo::linux_platform
