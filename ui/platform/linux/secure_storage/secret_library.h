#pragma once

#include <libsecret/secret.h>

#include "base/error.h"

namespace vuvodo::linux_platform {

// The libsecret functions secure storage calls. libsecret is opened on first use rather than
// linked, so start-up does not load it before a secret is asked for.
struct SecretLibrary {
  decltype(&secret_attributes_build) attributes_build;
  decltype(&secret_service_store_sync) service_store_sync;
  decltype(&secret_password_lookup_binary_sync) password_lookup_binary_sync;
  decltype(&secret_password_clear_sync) password_clear_sync;
  decltype(&secret_value_new) value_new;
  decltype(&secret_value_get) value_get;
  decltype(&secret_value_unref) value_unref;
};

// Loaded on the first call from any thread; every later call answers the same, a failure
// included.
const base::Result<SecretLibrary>& secret_library();

}  // namespace vuvodo::linux_platform
