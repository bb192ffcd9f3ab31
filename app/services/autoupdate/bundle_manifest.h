#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

// The signed list of everything in a bundle: every path with its kind, mode, SHA-256 or link
// target, and the channel and version the bundle is. The manifest and its signature sit at the
// bundle's top and are not listed.
namespace vorn::autoupdate {

inline constexpr std::string_view kBundleManifestName = "bundle-manifest";
inline constexpr std::string_view kBundleManifestSignatureName = "bundle-manifest.sig";

struct BundleEntry {
  enum class Kind { Directory, File, Symlink };
  // Relative to the bundle, "/"-separated.
  std::string path;
  Kind kind = Kind::File;
  // Permission bits; zero for links.
  unsigned mode = 0;
  // Hex SHA-256 of a file's bytes.
  std::string sha256;
  // A link's target.
  std::string target;
  friend bool operator==(const BundleEntry&, const BundleEntry&) = default;
};

struct BundleManifest {
  // The release directory name of the channel ("stable", "dev", ...).
  std::string channel;
  std::string version;
  // Sorted by path.
  std::vector<BundleEntry> entries;
  friend bool operator==(const BundleManifest&, const BundleManifest&) = default;
};

std::string bundle_manifest_text(const BundleManifest& manifest);
base::Result<BundleManifest> parse_bundle_manifest(std::string_view text);

// Every entry under `root`, sorted, without the manifest and its signature. Fails on anything
// but directories, regular files and links.
base::Result<std::vector<BundleEntry>> scan_bundle_tree(const std::filesystem::path& root);

// Checks the tree at `root` against its signed manifest: the signature, the channel and version
// expected, exactly the entries listed, nothing more or less, and every link's whole chain
// staying inside the tree.
base::Result<void> verify_bundle_tree(const std::filesystem::path& root,
                                      std::string_view public_key, std::string_view channel,
                                      std::string_view version);

// Whether `root` carries a manifest: builds without one are not self-updating bundles.
bool has_bundle_manifest(const std::filesystem::path& root);

}  // namespace vorn::autoupdate
