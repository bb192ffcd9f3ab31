/*
 * Finds files compiled into the program by binary search in a table sorted by path, and can give
 * the memory behind one back to the system. Each lookup goes through get, which returns a view of
 * the embedded bytes, not a copy.
 */
#include "app/config/assets/assets.h"

#include <fmt/format.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace vorn {
namespace {

struct EmbeddedAsset {
  std::string_view path;
  std::string_view bytes;
};

// Defines kEmbeddedAssets, sorted by path.
#include "app/config/assets/embedded_assets.inc"

}  // namespace

std::optional<std::string_view> Assets::get(std::string_view path) {
  std::string normalised(path);
  std::replace(normalised.begin(), normalised.end(), '\\', '/');
  auto found = std::lower_bound(
      std::begin(kEmbeddedAssets), std::end(kEmbeddedAssets), normalised,
      [](const EmbeddedAsset& asset, const std::string& key) { return asset.path < key; });
  // The search yields the first path not less than the key, so a miss can land on a neighbour and
  // the paths must be compared.
  if (found == std::end(kEmbeddedAssets) || found->path != normalised) {
    return std::nullopt;
  }
  return found->bytes;
}

void Assets::release_pages(std::string_view path) {
  const std::optional<std::string_view> bytes = get(path);
  if (!bytes) return;
  // Only the pages that lie wholly inside the asset: its neighbours' are not this call's.
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(bytes->data());
  // The start rounds up and the end rounds down: with 4096-byte pages, an asset from 5000 to 13000
  // releases 8192 to 12288.
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + bytes->size()) / page * page;
  // An asset inside one page, such as 5000 to 6000, gives first 8192 and end 4096; unsigned
  // subtraction would wrap to a huge length.
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

base::Result<std::string_view> Assets::provide(std::string_view path) {
  if (auto bytes = get(path)) {
    return *bytes;
  }
  return base::make_error(fmt::format("no asset exists at path {}", path));
}

}  // namespace vorn
