#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

// Ed25519 detached signatures over release files.
namespace vorn::autoupdate {

inline constexpr size_t kPublicKeyBytes = 32;
inline constexpr size_t kSignatureBytes = 64;

struct SigningKeyPair {
  std::string public_key;
  std::string secret_key;
};

SigningKeyPair generate_signing_key_pair();

// The 64-byte signature of `message`; fails for a secret key of the wrong size.
base::Result<std::string> sign_detached(std::string_view message, std::string_view secret_key);

// Fails unless `signature` is `public_key`'s signature of exactly `message`.
base::Result<void> verify_detached(std::string_view message, std::string_view signature,
                                   std::string_view public_key);

}  // namespace vorn::autoupdate
