#pragma once

// For tests: bundles and signed release archives made from real files in a temp dir.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/services/autoupdate/bundle_archive.h"
#include "app/services/autoupdate/bundle_manifest.h"
#include "app/services/autoupdate/bundle_signature.h"

namespace vorn::autoupdate::testing {

// An executable that leaves the pid it was told to wait for in "relaunched" beside its bundle.
inline std::string marker_executable(std::string_view version) {
  return "#!/bin/sh\n# " + std::string(version) +
         "\nprintf '%s' \"$VORN_RELAUNCHED_FROM_PID\" > \"$(dirname "
         "\"$0\")/../../relaunched.tmp\"\n"
         "mv \"$(dirname \"$0\")/../../relaunched.tmp\" \"$(dirname \"$0\")/../../relaunched\"\n";
}

// Writes the manifest of the tree at `root` as a bundle of `channel` and `version`, signed with
// `key`, over any manifest it had.
inline void sign_test_bundle(const std::filesystem::path& root, std::string_view channel,
                             std::string_view version, const SigningKeyPair& key) {
  auto entries = scan_bundle_tree(root);
  ASSERT_TRUE(entries) << entries.error().to_string();
  const std::string manifest = bundle_manifest_text(
      BundleManifest{std::string(channel), std::string(version), std::move(*entries)});
  for (auto [name, bytes] :
       {std::pair{kBundleManifestName, manifest},
        std::pair{kBundleManifestSignatureName, *sign_detached(manifest, key.secret_key)}}) {
    std::ofstream(root / name, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod((root / name).c_str(), 0644);
  }
}

// Writes a bundle of `channel` (its release directory name) and `version` at `root`: the
// executable, a desktop entry, an icon and a link to it, and the signed manifest.
inline void write_test_bundle(const std::filesystem::path& root, std::string_view channel,
                              std::string_view executable_name, std::string_view version,
                              const SigningKeyPair& key) {
  namespace fs = std::filesystem;
  fs::create_directories(root / "bin");
  fs::create_directories(root / "share/icons");
  auto write = [&](const fs::path& relative, std::string_view bytes, mode_t mode) {
    std::ofstream(root / relative, std::ios::binary) << bytes;
    ::chmod((root / relative).c_str(), mode);
  };
  write(fs::path("bin") / executable_name, marker_executable(version), 0755);
  write("share/vorn.desktop", "[Desktop Entry]\nName=Vorn " + std::string(version) + "\n", 0644);
  write("share/icons/vorn.png", "\x89PNG not really " + std::string(version), 0644);
  fs::create_symlink("vorn.png", root / "share/icons/vorn-link.png");
  for (const char* dir : {"", "bin", "share", "share/icons"}) ::chmod((root / dir).c_str(), 0755);
  sign_test_bundle(root, channel, version, key);
}

// Everything in a tree, for byte-for-byte comparisons: path -> kind, mode, bytes or target.
inline std::map<std::string, std::tuple<int, unsigned, std::string>> tree_snapshot(
    const std::filesystem::path& root) {
  std::map<std::string, std::tuple<int, unsigned, std::string>> out;
  auto entries = read_bundle_tree(root);
  EXPECT_TRUE(entries) << entries.error().to_string();
  if (!entries) return out;
  for (const ArchiveEntry& item : *entries) {
    out[item.entry.path] = {
        static_cast<int>(item.entry.kind), item.entry.mode,
        item.entry.kind == BundleEntry::Kind::Symlink ? item.entry.target : item.contents};
  }
  return out;
}

}  // namespace vorn::autoupdate::testing
