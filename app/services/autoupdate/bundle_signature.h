#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/error.h"

// Ed25519 detached signatures over release files.
namespace vorn::autoupdate {

inline constexpr size_t kPublicKeyBytes = 32;
inline constexpr size_t kSignatureBytes = 64;
// What a signature that does not hold fails with, as against a key or a file that cannot be read.
inline constexpr std::string_view kSignatureMismatch = "the signature does not match";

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

// The hex SHA-256 of `bytes`.
std::string sha256_hex(std::string_view bytes);

// As `verify_detached` over the bytes of `file`, read a piece at a time so that a large release
// is never held whole in memory; the same signatures hold and fail.
base::Result<void> verify_detached_file(const std::filesystem::path& file,
                                        std::string_view signature, std::string_view public_key);

}  // namespace vorn::autoupdate
