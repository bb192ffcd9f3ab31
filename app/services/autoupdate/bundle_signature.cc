#include "app/services/autoupdate/bundle_signature.h"

#include <sodium.h>

#include "base/fatal.h"

namespace vorn::autoupdate {
namespace {

void init_sodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) base::fatal("libsodium could not be initialised");
}

const unsigned char* sodium_bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

SigningKeyPair generate_signing_key_pair() {
  init_sodium();
  SigningKeyPair pair{std::string(crypto_sign_PUBLICKEYBYTES, '\0'),
                      std::string(crypto_sign_SECRETKEYBYTES, '\0')};
  crypto_sign_keypair(reinterpret_cast<unsigned char*>(pair.public_key.data()),
                      reinterpret_cast<unsigned char*>(pair.secret_key.data()));
  return pair;
}

base::Result<std::string> sign_detached(std::string_view message, std::string_view secret_key) {
  init_sodium();
  if (secret_key.size() != crypto_sign_SECRETKEYBYTES) {
    return base::make_error("the signing key must be 64 bytes");
  }
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       sodium_bytes(message), message.size(), sodium_bytes(secret_key));
  return signature;
}

base::Result<void> verify_detached(std::string_view message, std::string_view signature,
                                   std::string_view public_key) {
  init_sodium();
  static_assert(kPublicKeyBytes == crypto_sign_PUBLICKEYBYTES &&
                kSignatureBytes == crypto_sign_BYTES);
  if (public_key.size() != crypto_sign_PUBLICKEYBYTES) {
    return base::make_error("no valid release signing key is configured");
  }
  if (signature.size() != crypto_sign_BYTES ||
      crypto_sign_verify_detached(sodium_bytes(signature), sodium_bytes(message), message.size(),
                                  sodium_bytes(public_key)) != 0) {
    return base::make_error("the signature does not match");
  }
  return {};
}

}  // namespace vorn::autoupdate
