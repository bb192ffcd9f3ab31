/*
 * Packs bundle entries into a zstd-compressed tar held in memory, lists a directory tree as such
 * entries, and unpacks an archive file into a directory. libarchive is reached through the
 * function table that archive_library() returns, so packing and unpacking both fail early when it
 * did not load. Unpacking moves blocks from a reader handle to a disk writer handle, one entry at
 * a time. Each entry's name, type and link target are checked before its header reaches the disk
 * writer. The links met so far are kept in one map, which that check extends and a last pass goes
 * over again after the final entry.
 */
#include "app/services/autoupdate/bundle_archive.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/services/autoupdate/archive_library.h"
#include "app/services/autoupdate/bundle_links.h"
#include "base/read_file.h"

namespace vorn::autoupdate {
namespace {

namespace fs = std::filesystem;

// 2^31 bytes (2 GiB), the limit handed to read_file for each file of a tree. The shift is done in
// size_t because 2^31 does not fit a 32-bit int.
constexpr size_t kMaxBundleFileBytes = size_t{1} << 31;

// Frees a reader or a writer handle through the loaded table. It keeps only a pointer, so the
// table must outlive every ArchivePtr.
struct ArchiveCloser {
  const ArchiveLibrary* libarchive;
  void operator()(archive* a) const { libarchive->free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

// The text belongs to the handle, so it is copied into the result here, while the handle is still
// alive. libarchive returns null when the handle has no error recorded, and a null C string must
// not reach fmt.
std::string archive_text(const ArchiveLibrary& libarchive, archive* a, std::string_view what) {
  const char* text = libarchive.error_string(a);
  return fmt::format("{}: {}", what, text != nullptr ? text : "unknown error");
}

base::Error archive_error(const ArchiveLibrary& libarchive, archive* a, std::string_view what) {
  return base::Error(archive_text(libarchive, a, what));
}

// libarchive's text for a failed write to disk is only "Write failed": the system's reason (a
// full disk, a file size limit) is what tells the user what to do. A write the system refused is
// this machine's trouble, not the release's; one libarchive refused (a write through a link) is
// the release's.
base::Error disk_error(const ArchiveLibrary& libarchive, archive* writer, std::string_view what,
                       bool* release_at_fault) {
  // A positive code is an errno from a failed system call. libarchive uses -1 for failures of its
  // own and 0 when nothing is recorded; strerror has nothing to say about either, and the flag
  // then stays as the caller set it. With ENOSPC the message ends in "(No space left on device)".
  const int code = libarchive.error_number(writer);
  if (code <= 0) return archive_error(libarchive, writer, what);
  if (release_at_fault != nullptr) *release_at_fault = false;
  return base::Error(
      fmt::format("{} ({})", archive_text(libarchive, writer, what), std::strerror(code)));
}

// Write callback for libarchive: `out` is the pointer given to write_open. The return value is the
// number of bytes taken, so returning the full size says that nothing is left over from this
// block.
la_ssize_t append_to_string(archive*, void* out, const void* bytes, size_t size) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
  return static_cast<la_ssize_t>(size);
}

// Why an entry may not be unpacked, or empty when it may. A link joins `links`, and is checked
// against the links unpacked before it.
std::string refusal(const ArchiveLibrary& libarchive, archive_entry* entry, BundleLinks& links) {
  const char* name = libarchive.entry_pathname(entry);
  if (name == nullptr || *name == '\0') return "an entry has no name";
  std::string_view path(name);
  if (path.front() == '/') return fmt::format("{:?} is an absolute path", path);
  std::string_view rest = path;
  // Tar writes directories as "bin/", so one trailing slash is dropped. "/" alone was refused
  // above, hence `rest` is never empty here.
  if (rest.back() == '/') rest.remove_suffix(1);
  // The bound is <= so that an empty last part is seen too. "bin//" becomes "bin/" (size 4): "bin"
  // is checked first, then `at` is 4, the part is empty and the entry is refused. For "bin" (size
  // 3) `at` also becomes 4, which ends the loop.
  for (size_t at = 0; at <= rest.size();) {
    size_t slash = rest.find('/', at);
    if (slash == std::string_view::npos) slash = rest.size();
    const std::string_view part = rest.substr(at, slash - at);
    // Refusing "." and empty parts as well leaves one spelling for each path, which the keys of
    // `links` depend on.
    if (part.empty() || part == "." || part == "..") {
      return fmt::format("{:?} has a \".\", \"..\" or empty part", path);
    }
    at = slash + 1;
  }
  // The hard link target is a field apart from the file type, so the switch below would not notice
  // it.
  if (libarchive.entry_hardlink(entry) != nullptr) return fmt::format("{:?} is a hard link", path);
  switch (libarchive.entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
      return "";
    case AE_IFLNK: {
      const char* target = libarchive.entry_symlink(entry);
      // A link without a target cannot be followed, so it is refused like one that leads out.
      if (target == nullptr) return fmt::format("{:?} links out of the bundle", path);
      // The link is added before it is checked, under its name without the trailing slash, so that
      // the walk finds it. If x/l -> .. is already in the map, x/l2 -> l/.. goes from x to the
      // root and then above it, and is refused here.
      links.insert_or_assign(std::string(rest), target);
      if (!link_stays_inside(links, rest)) {
        return fmt::format("{:?} links out of the bundle", path);
      }
      return "";
    }
    default:
      return fmt::format("{:?} is not a file, directory or link", path);
  }
}

}  // namespace

base::Result<std::string> write_bundle_archive(const std::vector<ArchiveEntry>& entries) {
  const base::Result<ArchiveLibrary>& loaded = archive_library();
  if (!loaded)
    return tl::unexpected(base::Error(loaded.error()).context("cannot write the archive"));
  const ArchiveLibrary& libarchive = *loaded;
  // Declared before `writer` and so destroyed after it: on an early return, freeing the handle may
  // still flush bytes into this string.
  std::string out;
  ArchivePtr writer(libarchive.write_new(), {&libarchive});
  // Filter and format have to be chosen before write_open. The chain stops at the first failure,
  // so the error text read from the handle is that call's.
  if (libarchive.write_add_filter_zstd(writer.get()) != ARCHIVE_OK ||
      libarchive.write_set_format_pax_restricted(writer.get()) != ARCHIVE_OK ||
      // No block padding after the compressed stream: zstd readers take it for a bad frame.
      libarchive.write_set_bytes_in_last_block(writer.get(), 1) != ARCHIVE_OK ||
      libarchive.write_open(writer.get(), &out, nullptr, append_to_string, nullptr) != ARCHIVE_OK) {
    return tl::unexpected(archive_error(libarchive, writer.get(), "cannot start the archive"));
  }
  for (const ArchiveEntry& item : entries) {
    // A new header for each entry, so no field, such as a link target, carries over from the one
    // before.
    std::unique_ptr<archive_entry, decltype(libarchive.entry_free)> header(libarchive.entry_new(),
                                                                           libarchive.entry_free);
    libarchive.entry_set_pathname(header.get(), item.entry.path.c_str());
    switch (item.entry.kind) {
      case BundleEntry::Kind::Directory:
        libarchive.entry_set_filetype(header.get(), AE_IFDIR);
        libarchive.entry_set_perm(header.get(), item.entry.mode);
        break;
      case BundleEntry::Kind::File:
        libarchive.entry_set_filetype(header.get(), AE_IFREG);
        libarchive.entry_set_perm(header.get(), item.entry.mode);
        // Tar stores the length in the header, ahead of the bytes, so it has to be known before
        // write_header.
        libarchive.entry_set_size(header.get(), static_cast<la_int64_t>(item.contents.size()));
        break;
      case BundleEntry::Kind::Symlink:
        libarchive.entry_set_filetype(header.get(), AE_IFLNK);
        // A link's own mode is not taken from the entry: Linux ignores permission bits on
        // symlinks.
        libarchive.entry_set_perm(header.get(), 0777);
        libarchive.entry_set_symlink(header.get(), item.entry.target.c_str());
        break;
    }
    // Anything but ARCHIVE_OK counts as failure, libarchive's warnings included.
    if (libarchive.write_header(writer.get(), header.get()) != ARCHIVE_OK) {
      return tl::unexpected(archive_error(libarchive, writer.get(), "cannot add an entry"));
    }
    if (!item.contents.empty() &&
        libarchive.write_data(writer.get(), item.contents.data(), item.contents.size()) < 0) {
      return tl::unexpected(archive_error(libarchive, writer.get(), "cannot add an entry's bytes"));
    }
  }
  // Closing flushes the compressor and writes the end of the archive. Left to the deleter, a
  // failure here would go unseen and a cut-off archive would be returned.
  if (libarchive.write_close(writer.get()) != ARCHIVE_OK) {
    return tl::unexpected(archive_error(libarchive, writer.get(), "cannot finish the archive"));
  }
  return out;
}

// Walks the tree without entering linked directories, then sorts what it found. The root itself
// gets no entry, and one special file, such as a socket, fails the whole call.
base::Result<std::vector<ArchiveEntry>> read_bundle_tree(const fs::path& root) {
  std::vector<ArchiveEntry> out;
  std::error_code error;
  // When listing fails, the iterator reports through `error` and the loop stops; the check after
  // the loop turns that into the returned error. A missing root ends up there too.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    ArchiveEntry item;
    item.entry.path = it->path().lexically_relative(root).generic_string();
    struct stat info {};
    // lstat looks at the link itself, so a link to a directory is recorded as a link and a
    // dangling one does not fail.
    if (::lstat(it->path().c_str(), &info) != 0) {
      return base::make_error(fmt::format("cannot inspect {}", item.entry.path));
    }
    // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100755
    // becomes 0755.
    item.entry.mode = info.st_mode & 07777;
    if (S_ISLNK(info.st_mode)) {
      item.entry.kind = BundleEntry::Kind::Symlink;
      item.entry.target = fs::read_symlink(it->path(), error).string();
    } else if (S_ISDIR(info.st_mode)) {
      item.entry.kind = BundleEntry::Kind::Directory;
    } else if (S_ISREG(info.st_mode)) {
      auto bytes = base::read_file(it->path(), kMaxBundleFileBytes);
      if (!bytes) return tl::unexpected(bytes.error());
      item.contents = std::move(*bytes);
    } else {
      return base::make_error(fmt::format("{} is not a file, directory or link", item.entry.path));
    }
    out.push_back(std::move(item));
  }
  if (error)
    return base::make_error(fmt::format("cannot list {}: {}", root.string(), error.message()));
  // Parents before what they hold, so every directory is unpacked with its own mode.
  std::sort(out.begin(), out.end(), [](const ArchiveEntry& a, const ArchiveEntry& b) {
    // A parent's path is a prefix of its children's and so compares less: "bin" comes before
    // "bin/x". Sorting also makes the result independent of the order in which the file system
    // lists names.
    return a.entry.path < b.entry.path;
  });
  return out;
}

// `release_at_fault` is to be read only after a failure, since success leaves it true.
base::Result<void> extract_bundle_archive(const fs::path& archive_path, const fs::path& destination,
                                          bool* release_at_fault) {
  if (release_at_fault != nullptr) *release_at_fault = false;
  std::error_code error;
  // Links in the destination's own path would trip the writer's link check.
  const fs::path root = fs::canonical(destination, error);
  // canonical() needs an existing path, so a missing destination fails here, with the flag still
  // false.
  if (error) return base::make_error(fmt::format("cannot resolve {}", destination.string()));
  const base::Result<ArchiveLibrary>& loaded = archive_library();
  if (!loaded)
    return tl::unexpected(base::Error(loaded.error()).context("cannot unpack the archive"));
  const ArchiveLibrary& libarchive = *loaded;
  // From here a failure is the archive's, unless the system refused a write.
  if (release_at_fault != nullptr) *release_at_fault = true;
  ArchivePtr reader(libarchive.read_new(), {&libarchive});
  libarchive.read_support_filter_zstd(reader.get());
  libarchive.read_support_format_tar(reader.get());
  if (libarchive.read_open_filename(reader.get(), archive_path.c_str(), 1 << 16) != ARCHIVE_OK) {
    return tl::unexpected(archive_error(libarchive, reader.get(), "cannot open the archive"));
  }
  ArchivePtr writer(libarchive.write_disk_new(), {&libarchive});
  // PERM applies the stored modes without the umask. The two SECURE flags make libarchive check
  // names and links itself, behind refusal(). There is no flag against absolute paths because each
  // name is made absolute below.
  libarchive.write_disk_set_options(
      writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                        ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_NO_OVERWRITE);
  BundleLinks links;
  for (;;) {
    archive_entry* entry = nullptr;
    // The entry belongs to the reader and holds only until the next header is read, so it is not
    // freed here.
    const int status = libarchive.read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK)
      return tl::unexpected(archive_error(libarchive, reader.get(), "cannot read the archive"));
    // Has to come before the name is rewritten: the check and the keys of `links` work on paths
    // relative to the bundle.
    if (std::string why = refusal(libarchive, entry, links); !why.empty()) {
      return base::make_error(fmt::format("refusing the archive: {}", why));
    }
    // Joining relies on refusal() having turned absolute names away: root / "/etc/x" would be just
    // "/etc/x". Link targets are not rewritten.
    const std::string inside = (root / libarchive.entry_pathname(entry)).string();
    libarchive.entry_set_pathname(entry, inside.c_str());
    if (libarchive.write_header(writer.get(), entry) != ARCHIVE_OK) {
      return tl::unexpected(
          disk_error(libarchive, writer.get(), "cannot unpack an entry", release_at_fault));
    }
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    // Blocks come with their offsets, so holes in a sparse file stay holes. An entry without data,
    // such as a directory or a link, gives ARCHIVE_EOF at once.
    for (int read; (read = libarchive.read_data_block(reader.get(), &block, &size, &offset)) !=
                   ARCHIVE_EOF;) {
      if (read != ARCHIVE_OK)
        return tl::unexpected(archive_error(libarchive, reader.get(), "cannot read an entry"));
      if (libarchive.write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK) {
        return tl::unexpected(
            disk_error(libarchive, writer.get(), "cannot write an entry", release_at_fault));
      }
    }
    if (libarchive.write_finish_entry(writer.get()) != ARCHIVE_OK) {
      return tl::unexpected(
          disk_error(libarchive, writer.get(), "cannot finish an entry", release_at_fault));
    }
  }
  // libarchive puts off some directory modes until the close, so that a read-only directory can
  // still be filled. Unpacking is not done before this succeeds.
  if (libarchive.write_close(writer.get()) != ARCHIVE_OK) {
    return tl::unexpected(
        disk_error(libarchive, writer.get(), "cannot finish unpacking", release_at_fault));
  }
  // A later link can turn an earlier one's chain outwards (x/l2 -> l/.., then x/l -> ..).
  for (const auto& [link, target] : links) {
    // x/l2 -> l/.. passes while x/l is unknown, because x/l/.. is then just x. Once x/l -> .. has
    // joined, the same target leads above the root, and only this second look finds it.
    if (!link_stays_inside(links, link)) {
      return base::make_error(
          fmt::format("refusing the archive: {:?} links out of the bundle", link));
    }
  }
  return {};
}

}  // namespace vorn::autoupdate
