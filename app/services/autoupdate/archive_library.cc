/*
 * Opens libarchive at run time and fills a table of function pointers by symbol name. Callers go
 * through archive_library(), whose static runs load_archive once and keeps the result, so a failed
 * load is not tried again within the process.
 */
#include "app/services/autoupdate/archive_library.h"

#include "base/loaded_library.h"

namespace vorn::autoupdate {
namespace {

base::Result<ArchiveLibrary> load_archive() {
  ArchiveLibrary libarchive{};
  // Each pair ties a field to the symbol that fills it. The field's type comes from the libarchive
  // headers but the symbol is only a string, so the compiler does not notice a name paired with
  // the wrong field. A field added to ArchiveLibrary needs its pair here, or it stays null from
  // the initialization above.
  auto loaded = base::load_library(
      "libarchive.so.13",
      {{libarchive.read_new, "archive_read_new"},
       {libarchive.read_support_filter_zstd, "archive_read_support_filter_zstd"},
       {libarchive.read_support_format_tar, "archive_read_support_format_tar"},
       {libarchive.read_open_filename, "archive_read_open_filename"},
       {libarchive.read_next_header, "archive_read_next_header"},
       {libarchive.read_data_block, "archive_read_data_block"},
       {libarchive.write_new, "archive_write_new"},
       {libarchive.write_add_filter_zstd, "archive_write_add_filter_zstd"},
       {libarchive.write_set_format_pax_restricted, "archive_write_set_format_pax_restricted"},
       {libarchive.write_set_bytes_in_last_block, "archive_write_set_bytes_in_last_block"},
       {libarchive.write_open, "archive_write_open"},
       {libarchive.write_header, "archive_write_header"},
       {libarchive.write_data, "archive_write_data"},
       {libarchive.write_close, "archive_write_close"},
       {libarchive.write_disk_new, "archive_write_disk_new"},
       {libarchive.write_disk_set_options, "archive_write_disk_set_options"},
       {libarchive.write_data_block, "archive_write_data_block"},
       {libarchive.write_finish_entry, "archive_write_finish_entry"},
       {libarchive.free, "archive_free"},
       {libarchive.error_string, "archive_error_string"},
       {libarchive.error_number, "archive_errno"},
       {libarchive.entry_new, "archive_entry_new"},
       {libarchive.entry_free, "archive_entry_free"},
       {libarchive.entry_pathname, "archive_entry_pathname"},
       {libarchive.entry_hardlink, "archive_entry_hardlink"},
       {libarchive.entry_filetype, "archive_entry_filetype"},
       {libarchive.entry_symlink, "archive_entry_symlink"},
       {libarchive.entry_set_pathname, "archive_entry_set_pathname"},
       {libarchive.entry_set_filetype, "archive_entry_set_filetype"},
       {libarchive.entry_set_perm, "archive_entry_set_perm"},
       {libarchive.entry_set_size, "archive_entry_set_size"},
       {libarchive.entry_set_symlink, "archive_entry_set_symlink"}});
  // On an error the whole table is dropped, so callers never get a partly filled one.
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  return libarchive;
}

}  // namespace

// The reference stays valid until the program exits; check that it holds a value before calling
// through the table.
const base::Result<ArchiveLibrary>& archive_library() {
  // A function's static is made once, and other threads wait for it.
  static const base::Result<ArchiveLibrary> libarchive = load_archive();
  return libarchive;
}

}  // namespace vorn::autoupdate
