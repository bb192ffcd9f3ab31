/*
 * Keeps a disk cache of photos in which the URL's SHA-256 is the file name. A fetch returns a file
 * that is already there without any request; otherwise it checks the URL, downloads, tests the
 * status and the leading bytes, and writes last. A failure before the write leaves nothing cached,
 * so the next call tries again.
 */
#include "app/services/server/user_photo.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

#include "app/config/service_endpoints.h"
#include "base/http_client.h"
#include "base/private_files.h"

namespace vorn::server {
namespace {

// Looks only at the leading signature, eight bytes for PNG and three for JPEG; an empty or shorter
// body fails.
bool is_photo_bytes(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xFF\xD8\xFF");
}

}  // namespace

base::Result<std::filesystem::path> user_photo_directory() {
  auto cache = base::xdg_directory("XDG_CACHE_HOME", ".cache");
  if (!cache) return tl::unexpected(std::move(cache.error()));
  return *cache / "vorn" / "images";
}

std::filesystem::path user_photo_path(const std::filesystem::path& directory,
                                      std::string_view url) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(url.data()), url.size());
  std::string name;
  // Zero padding keeps two characters per byte (10 becomes "0a"), so 32 bytes give 64 characters.
  for (unsigned char byte : digest) name += fmt::format("{:02x}", byte);
  return directory / name;
}

base::Result<std::filesystem::path> fetch_user_photo(const std::filesystem::path& directory,
                                                     std::string_view url) {
  const std::filesystem::path path = user_photo_path(directory, url);
  std::error_code exists_error;
  // With an error code the check does not throw; a failed check counts as absent.
  if (std::filesystem::exists(path, exists_error)) return path;
  if (!channel::is_allowed_service_url(url)) {
    return base::make_error("the photo is neither on https nor on this machine");
  }
  // Built on the first download and shared by later ones.
  static const base::http::Client client(
      base::http::Client::Options{.max_body_bytes = kMaxUserPhotoBytes});
  auto response =
      client.send({.method = "GET", .url = std::string(url), .headers = {}, .body = {}});
  if (!response) return base::make_error(response.error().message);
  if (response->status != 200) {
    return base::make_error(fmt::format("HTTP status {}", response->status));
  }
  if (!is_photo_bytes(response->body)) {
    return base::make_error("the answer is not a PNG or JPEG picture");
  }
  if (auto written = base::replace_private_file(path, response->body); !written) {
    return tl::unexpected(std::move(written.error()));
  }
  return path;
}

}  // namespace vorn::server
