/*
 * Makes and checks Ed25519 signatures and SHA-256 digests with libsodium. Messages in memory go to
 * the library's own calls, while a file is checked by carrying out the verification equation on a
 * running SHA-512. Both checks share the key size test and the mismatch error, so callers can tell
 * a bad signature from a bad key or an unreadable file. Each function the header offers
 * initialises the library before using it.
 */
#include "app/services/autoupdate/bundle_signature.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "base/fatal.h"
#include "base/hex.h"

namespace vorn::autoupdate {
namespace {

// The static runs the initialisation once, even with several threads calling, and later calls only
// test the result.
void init_sodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) base::fatal("libsodium could not be initialised");
}

const unsigned char* sodium_bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

base::Error signature_mismatch() { return base::Error(std::string(kSignatureMismatch)); }

// Whether the 32 bytes at `scalar` are below the group order, as a signature's S must be.
bool is_canonical_scalar(const unsigned char* scalar) {
  // Reduction takes 64 bytes, so the scalar is widened with zeros at its high end. A value below
  // the order comes back unchanged; the order plus 5 comes back as 5 and is refused. Without this,
  // one signature could be written in a second form.
  std::array<unsigned char, crypto_core_ed25519_NONREDUCEDSCALARBYTES> wide{};
  std::memcpy(wide.data(), scalar, crypto_core_ed25519_SCALARBYTES);
  std::array<unsigned char, crypto_core_ed25519_SCALARBYTES> reduced{};
  crypto_core_ed25519_scalar_reduce(reduced.data(), wide.data());
  return sodium_memcmp(reduced.data(), scalar, reduced.size()) == 0;
}

// Feeds the bytes of the open file `fd` to `hash`.
base::Result<void> hash_file(int fd, crypto_hash_sha512_state& hash) {
  std::array<unsigned char, 1 << 16> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    // A read interrupted by a signal has consumed nothing and is simply repeated. Short reads need
    // no care, as only the bytes received are hashed.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return base::make_error(std::strerror(errno));
    if (got == 0) return {};
    crypto_hash_sha512_update(&hash, buffer.data(), static_cast<unsigned long long>(got));
  }
}

}  // namespace

SigningKeyPair generate_signing_key_pair() {
  init_sodium();
  // The strings get their full size first because libsodium writes through bare pointers.
  SigningKeyPair pair{std::string(crypto_sign_PUBLICKEYBYTES, '\0'),
                      std::string(crypto_sign_SECRETKEYBYTES, '\0')};
  crypto_sign_keypair(reinterpret_cast<unsigned char*>(pair.public_key.data()),
                      reinterpret_cast<unsigned char*>(pair.secret_key.data()));
  return pair;
}

base::Result<std::string> sign_detached(std::string_view message, std::string_view secret_key) {
  init_sodium();
  // The library is given no key length, so a shorter key would be read past its end.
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
  // Ties the sizes published in the header to the library's, so a disagreement stops the build.
  static_assert(kPublicKeyBytes == crypto_sign_PUBLICKEYBYTES &&
                kSignatureBytes == crypto_sign_BYTES);
  if (public_key.size() != crypto_sign_PUBLICKEYBYTES) {
    return base::make_error("no valid release signing key is configured");
  }
  // The length test must come first: the call after it reads 64 bytes whatever the view holds.
  if (signature.size() != crypto_sign_BYTES ||
      crypto_sign_verify_detached(sodium_bytes(signature), sodium_bytes(message), message.size(),
                                  sodium_bytes(public_key)) != 0) {
    return tl::unexpected(signature_mismatch());
  }
  return {};
}

std::string sha256_hex(std::string_view bytes) {
  init_sodium();
  std::string digest(crypto_hash_sha256_BYTES, '\0');
  crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()), sodium_bytes(bytes),
                     bytes.size());
  return base::hex_encode(digest);
}

// The Ed25519 check itself, with the message hashed as it is read: S below the order, R and the
// key valid points, and R == [S]B - [SHA-512(R || A || M)]A.
base::Result<void> verify_detached_file(const std::filesystem::path& file,
                                        std::string_view signature, std::string_view public_key) {
  init_sodium();
  if (public_key.size() != crypto_sign_PUBLICKEYBYTES) {
    return base::make_error("no valid release signing key is configured");
  }
  if (signature.size() != crypto_sign_BYTES) return tl::unexpected(signature_mismatch());
  const unsigned char* r = sodium_bytes(signature);
  // The signature is R in bytes 0 to 31 followed by S in bytes 32 to 63.
  const unsigned char* s = r + crypto_core_ed25519_BYTES;
  const unsigned char* a = sodium_bytes(public_key);
  // These checks need no message, so a malformed signature or key is refused before the file is
  // opened.
  if (!is_canonical_scalar(s) || crypto_core_ed25519_is_valid_point(r) != 1 ||
      crypto_core_ed25519_is_valid_point(a) != 1) {
    return tl::unexpected(signature_mismatch());
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return base::make_error(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
  }
  crypto_hash_sha512_state hash;
  crypto_hash_sha512_init(&hash);
  // Ed25519 fixes the order R, key, message; any other order gives a different hash, and genuine
  // signatures would fail.
  crypto_hash_sha512_update(&hash, r, crypto_core_ed25519_BYTES);
  crypto_hash_sha512_update(&hash, a, crypto_core_ed25519_BYTES);
  auto hashed = hash_file(fd, hash);
  ::close(fd);
  // The descriptor is already closed here, so the failing path does not leak it.
  if (!hashed) {
    return tl::unexpected(hashed.error().context(fmt::format("cannot read {}", file.string())));
  }
  std::array<unsigned char, crypto_hash_sha512_BYTES> digest{};
  crypto_hash_sha512_final(&hash, digest.data());
  std::array<unsigned char, crypto_core_ed25519_SCALARBYTES> h{};
  // Brings the 64-byte hash down to a 32-byte scalar modulo the group order, the form the
  // multiplication takes.
  crypto_core_ed25519_scalar_reduce(h.data(), digest.data());
  std::array<unsigned char, crypto_core_ed25519_BYTES> s_b{}, h_a{}, expected_r{};
  // The noclamp variants use the scalars as they are. Clamping would change bits of S and of the
  // hash, and the equation would no longer hold for good signatures. A step that reports failure
  // counts as a mismatch.
  if (crypto_scalarmult_ed25519_base_noclamp(s_b.data(), s) != 0 ||
      crypto_scalarmult_ed25519_noclamp(h_a.data(), h.data(), a) != 0 ||
      crypto_core_ed25519_sub(expected_r.data(), s_b.data(), h_a.data()) != 0 ||
      sodium_memcmp(expected_r.data(), r, expected_r.size()) != 0) {
    return tl::unexpected(signature_mismatch());
  }
  return {};
}

}  // namespace vorn::autoupdate
