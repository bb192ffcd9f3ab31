#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/services/autoupdate/bundle_manifest.h"
#include "base/error.h"

// A release's bundle as a zstd-compressed tar archive, its paths relative to the bundle.
namespace vorn::autoupdate {

struct ArchiveEntry {
  BundleEntry entry;
  // A file's bytes.
  std::string contents;
};

// The archive of `entries` in order, written as they stand (unchecked, so tests can build
// hostile archives too).
base::Result<std::string> write_bundle_archive(const std::vector<ArchiveEntry>& entries);

// The entries of the tree at `root` with their contents, manifest and signature included.
base::Result<std::vector<ArchiveEntry>> read_bundle_tree(const std::filesystem::path& root);

// Unpacks `archive` into the empty directory `destination`. Refuses, before writing it, any
// entry with an absolute path, a "." or ".." part, a link whose chain leads out of the tree, a
// hard link or a special file, and refuses at the end a link that later links turned outwards;
// the caller removes what was written when this fails. On failure `release_at_fault` tells a
// fault of the archive from one of this machine (a full disk, a file size limit).
base::Result<void> extract_bundle_archive(const std::filesystem::path& archive,
                                          const std::filesystem::path& destination,
                                          bool* release_at_fault = nullptr);

}  // namespace vorn::autoupdate
