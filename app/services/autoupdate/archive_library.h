#pragma once

#include <archive.h>
#include <archive_entry.h>

#include "base/error.h"

namespace vorn::autoupdate {

// The libarchive functions the updater's bundle archives call. libarchive is opened on first use
// rather than linked, so start-up does not load it and the compression and XML libraries it
// brings before an update is packed or unpacked.
struct ArchiveLibrary {
  decltype(&archive_read_new) read_new;
  decltype(&archive_read_support_filter_zstd) read_support_filter_zstd;
  decltype(&archive_read_support_format_tar) read_support_format_tar;
  decltype(&archive_read_open_filename) read_open_filename;
  decltype(&archive_read_next_header) read_next_header;
  decltype(&archive_read_data_block) read_data_block;
  decltype(&archive_write_new) write_new;
  decltype(&archive_write_add_filter_zstd) write_add_filter_zstd;
  decltype(&archive_write_set_format_pax_restricted) write_set_format_pax_restricted;
  decltype(&archive_write_set_bytes_in_last_block) write_set_bytes_in_last_block;
  decltype(&archive_write_open) write_open;
  decltype(&archive_write_header) write_header;
  decltype(&archive_write_data) write_data;
  decltype(&archive_write_close) write_close;
  decltype(&archive_write_disk_new) write_disk_new;
  decltype(&archive_write_disk_set_options) write_disk_set_options;
  decltype(&archive_write_data_block) write_data_block;
  decltype(&archive_write_finish_entry) write_finish_entry;
  decltype(&archive_free) free;
  decltype(&archive_error_string) error_string;
  decltype(&archive_errno) error_number;
  decltype(&archive_entry_new) entry_new;
  decltype(&archive_entry_free) entry_free;
  decltype(&archive_entry_pathname) entry_pathname;
  decltype(&archive_entry_hardlink) entry_hardlink;
  decltype(&archive_entry_filetype) entry_filetype;
  decltype(&archive_entry_symlink) entry_symlink;
  decltype(&archive_entry_set_pathname) entry_set_pathname;
  decltype(&archive_entry_set_filetype) entry_set_filetype;
  decltype(&archive_entry_set_perm) entry_set_perm;
  decltype(&archive_entry_set_size) entry_set_size;
  decltype(&archive_entry_set_symlink) entry_set_symlink;
};

// Loaded on the first call from any thread; every later call answers the same, a failure
// included.
const base::Result<ArchiveLibrary>& archive_library();

}  // namespace vorn::autoupdate
