#pragma once

#include <filesystem>
#include <string_view>

#include "base/error.h"

namespace vorn::server {

// The largest photo that is kept.
inline constexpr std::size_t kMaxUserPhotoBytes = 5u << 20;

// `$XDG_CACHE_HOME/vorn/images`, where downloaded photos are kept.
base::Result<std::filesystem::path> user_photo_directory();

// Where the photo at `url` is kept in `directory`: a name made from the URL's SHA-256, so no URL
// can name a file outside the directory, and two URLs never share one.
std::filesystem::path user_photo_path(const std::filesystem::path& directory, std::string_view url);

// The photo's file, fetched when it is not there yet: only from https, or http on this machine;
// only a 200 answer holding a PNG or JPEG picture of at most 5 MiB is written (0600, whole or
// not at all). Blocks for the request: call it on the background pool.
base::Result<std::filesystem::path> fetch_user_photo(const std::filesystem::path& directory,
                                                     std::string_view url);

}  // namespace vorn::server
