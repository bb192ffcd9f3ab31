/*
 * Writes, reads and checks the signed list of a bundle's contents. The text is JSON, produced by
 * one function and parsed back by the record readers. Verification first settles that the manifest
 * is signed and is for the expected release, then scans the disk into the same entry type and
 * compares the two sorted lists one by one. The steps run in that order so that nothing in the
 * manifest is acted on before its signature holds.
 */
#include "app/services/autoupdate/bundle_manifest.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/services/autoupdate/bundle_links.h"
#include "app/services/autoupdate/bundle_signature.h"
#include "base/hex.h"
#include "base/read_file.h"
#include "base/strict_json.h"
#include "base/strict_json_list.h"

namespace vorn::autoupdate {
namespace {

namespace json = base::strict_json;
namespace fs = std::filesystem;

// 16 MiB, the limit handed to the read of the manifest, which happens before its signature can be
// checked.
constexpr size_t kMaxManifestBytes = 16 << 20;

std::string_view entry_kind_name(BundleEntry::Kind kind) {
  switch (kind) {
    case BundleEntry::Kind::Directory:
      return "directory";
    case BundleEntry::Kind::File:
      return "file";
    case BundleEntry::Kind::Symlink:
      return "symlink";
  }
  return "file";
}

base::Result<BundleEntry::Kind> read_entry_kind(const json::Value& value) {
  auto name = json::read_string(value);
  if (!name) return tl::unexpected(name.error());
  // Matching against the names the writer uses keeps the two spellings from drifting apart; a new
  // kind has to be added to this list as well as to the switch.
  for (auto kind :
       {BundleEntry::Kind::Directory, BundleEntry::Kind::File, BundleEntry::Kind::Symlink}) {
    if (*name == entry_kind_name(kind)) return kind;
  }
  return base::make_error(fmt::format("unknown entry kind {:?}", *name));
}

base::Result<BundleEntry> read_entry(const json::Value& value) {
  json::RecordReader record(value);
  BundleEntry entry;
  std::optional<std::string> sha256, target;
  std::optional<unsigned> mode;
  record.required("path", entry.path, json::read_string);
  record.required("kind", entry.kind, read_entry_kind);
  record.optional("mode", mode, json::read_unsigned<unsigned>);
  record.optional("sha256", sha256, json::read_string);
  record.optional("target", target, json::read_string);
  auto read = record.finish(std::move(entry));
  if (!read) return read;
  // An absent field becomes the entry's default, the same value a scan leaves where a field does
  // not apply. A link written without a mode therefore compares equal to the link found on disk.
  read->mode = mode.value_or(0);
  read->sha256 = sha256.value_or("");
  read->target = target.value_or("");
  return read;
}

base::Result<BundleManifest> read_manifest(const json::Value& value) {
  json::RecordReader record(value);
  BundleManifest manifest;
  record.required("channel", manifest.channel, json::read_string);
  record.required("version", manifest.version, json::read_string);
  record.required("entries", manifest.entries,
                  [](const json::Value& entries) { return json::read_list(entries, read_entry); });
  return record.finish(std::move(manifest));
}

base::Result<std::string> file_sha256(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return base::make_error(fmt::format("cannot read {}", file.string()));
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  char buffer[1 << 16];
  // The last, partial read sets the stream's fail state but still delivers bytes, so the count is
  // tested too. A file of 70,000 bytes gives 65,536 and then 4,464; an empty one gives none and
  // ends at once.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    crypto_hash_sha256_update(&state, reinterpret_cast<unsigned char*>(buffer),
                              static_cast<unsigned long long>(in.gcount()));
  }
  std::string digest(crypto_hash_sha256_BYTES, '\0');
  crypto_hash_sha256_final(&state, reinterpret_cast<unsigned char*>(digest.data()));
  return base::hex_encode(digest);
}

}  // namespace

std::string bundle_manifest_text(const BundleManifest& manifest) {
  // The ordered type keeps keys as inserted, so one manifest gives one text. That matters because
  // the signature covers the bytes and not the parsed values.
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const BundleEntry& entry : manifest.entries) {
    nlohmann::ordered_json one = {{"path", entry.path}, {"kind", entry_kind_name(entry.kind)}};
    // Only the fields that apply to the kind are written. The mode is a plain JSON number, so 0755
    // appears as 493.
    if (entry.kind != BundleEntry::Kind::Symlink) one["mode"] = entry.mode;
    if (entry.kind == BundleEntry::Kind::File) one["sha256"] = entry.sha256;
    if (entry.kind == BundleEntry::Kind::Symlink) one["target"] = entry.target;
    entries.push_back(std::move(one));
  }
  nlohmann::ordered_json document = {
      {"channel", manifest.channel}, {"version", manifest.version}, {"entries", entries}};
  return document.dump(1) + "\n";
}

base::Result<BundleManifest> parse_bundle_manifest(std::string_view text) {
  return json::read_text(text, read_manifest);
}

base::Result<std::vector<BundleEntry>> scan_bundle_tree(const fs::path& root) {
  std::vector<BundleEntry> entries;
  std::error_code error;
  // The iterator does not descend into links to directories, so such a link is one entry and a
  // loop of links cannot trap the walk. A listing error ends the loop and is reported after it.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    const std::string path = it->path().lexically_relative(root).generic_string();
    // The path is relative to the root, so only the two files at the top are skipped; a file of
    // the same name in a subdirectory is listed like any other.
    if (path == kBundleManifestName || path == kBundleManifestSignatureName) continue;
    struct stat info {};
    // lstat describes a link itself, where stat would report its target and the link would never
    // be recorded as one.
    if (::lstat(it->path().c_str(), &info) != 0) {
      return base::make_error(fmt::format("cannot inspect {}", path));
    }
    BundleEntry entry;
    entry.path = path;
    if (S_ISLNK(info.st_mode)) {
      entry.kind = BundleEntry::Kind::Symlink;
      entry.target = fs::read_symlink(it->path(), error).string();
    } else if (S_ISDIR(info.st_mode)) {
      entry.kind = BundleEntry::Kind::Directory;
      // The mask drops the file type and keeps the permission, set-id and sticky bits: 040755
      // becomes 0755.
      entry.mode = info.st_mode & 07777;
    } else if (S_ISREG(info.st_mode)) {
      entry.kind = BundleEntry::Kind::File;
      entry.mode = info.st_mode & 07777;
      auto digest = file_sha256(it->path());
      if (!digest) return tl::unexpected(digest.error());
      entry.sha256 = std::move(*digest);
    } else {
      return base::make_error(fmt::format("{} is not a file, directory or link", path));
    }
    entries.push_back(std::move(entry));
  }
  if (error)
    return base::make_error(fmt::format("cannot list {}: {}", root.string(), error.message()));
  // Directory order is up to the file system; verification walks this list in step with the
  // manifest's and needs both in the same order.
  std::sort(entries.begin(), entries.end(),
            [](const BundleEntry& a, const BundleEntry& b) { return a.path < b.path; });
  return entries;
}

base::Result<void> verify_bundle_tree(const fs::path& root, std::string_view public_key,
                                      std::string_view channel, std::string_view version) {
  auto text = base::read_file(root / kBundleManifestName, kMaxManifestBytes);
  if (!text) return tl::unexpected(text.error().context("the bundle has no manifest"));
  auto signature = base::read_file(root / kBundleManifestSignatureName, kSignatureBytes + 1);
  if (!signature) return tl::unexpected(signature.error().context("the manifest is not signed"));
  // The signature is checked over the raw bytes before they are parsed, so the parser sees only
  // text the key has signed.
  if (auto valid = verify_detached(*text, *signature, public_key); !valid) {
    return tl::unexpected(valid.error().context("the manifest's signature is not valid"));
  }
  auto manifest = parse_bundle_manifest(*text);
  if (!manifest) return tl::unexpected(manifest.error().context("the manifest does not read"));
  // A manifest of another channel or an older release carries a genuine signature too, so it must
  // also name the release that was asked for.
  if (manifest->channel != channel || manifest->version != version) {
    return base::make_error(fmt::format("the bundle is {} {}, expected {} {}", manifest->channel,
                                        manifest->version, channel, version));
  }
  auto found = scan_bundle_tree(root);
  if (!found) return tl::unexpected(found.error());
  std::vector<BundleEntry> listed = manifest->entries;
  // The manifest's own order is not relied on; sorting it with the scan's comparison is what lets
  // the two lists be walked together.
  std::sort(listed.begin(), listed.end(),
            [](const BundleEntry& a, const BundleEntry& b) { return a.path < b.path; });
  BundleLinks links;
  for (const BundleEntry& entry : listed) {
    if (entry.kind == BundleEntry::Kind::Symlink) links.emplace(entry.path, entry.target);
  }
  size_t i = 0;
  for (; i < listed.size() && i < found->size(); ++i) {
    // At the first mismatch the smaller path is the one without a partner. With bin/extra on disk
    // against bin/stable in the manifest, bin/extra sorts first and is reported as not listed. A
    // path listed twice fails as well, since the disk has it once.
    if (listed[i].path != (*found)[i].path) {
      const bool extra = (*found)[i].path < listed[i].path;
      return base::make_error(fmt::format("{} {} the manifest",
                                          extra ? (*found)[i].path : listed[i].path,
                                          extra ? "is not listed in" : "is missing but listed in"));
    }
    // Compares kind, mode, digest and link target together, through the entry's defaulted
    // equality.
    if (listed[i] != (*found)[i]) {
      return base::make_error(fmt::format("{} differs from the manifest", listed[i].path));
    }
    // A link equal to its signed entry can still lead out, so its chain is followed as well, using
    // the signed targets of all links.
    if (listed[i].kind == BundleEntry::Kind::Symlink && !link_stays_inside(links, listed[i].path)) {
      return base::make_error(fmt::format("{} points out of the bundle", listed[i].path));
    }
  }
  // One list may simply be longer: what remains on disk is extra, and what remains in the manifest
  // is missing.
  if (i < found->size()) {
    return base::make_error(fmt::format("{} is not listed in the manifest", (*found)[i].path));
  }
  if (i < listed.size()) {
    return base::make_error(
        fmt::format("{} is missing but listed in the manifest", listed[i].path));
  }
  return {};
}

bool has_bundle_manifest(const fs::path& root) {
  std::error_code error;
  // With the error code overload, a root that is missing or cannot be inspected gives false
  // instead of an exception.
  return fs::is_regular_file(root / kBundleManifestName, error);
}

}  // namespace vorn::autoupdate
