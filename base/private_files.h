#pragma once

#include <filesystem>
#include <string_view>

#include "base/error.h"

namespace base {

// `$<variable>` when it holds an absolute path, else `$HOME/<fallback>`; an error when neither
// is there. For the XDG base directories: ("XDG_DATA_HOME", ".local/share").
Result<std::filesystem::path> xdg_directory(std::string_view variable,
                                            std::string_view home_fallback);

// Creates `dir` and its missing parents; the folders made here are 0700, and `dir` itself is
// narrowed to 0700 when it already existed, as it holds the user's data.
Result<void> create_private_directory(const std::filesystem::path& dir);

// Creates `file` when missing, then narrows it to 0600, without truncating it.
Result<void> create_private_file(const std::filesystem::path& file);

// Replaces `file` with `bytes` through a 0600 temporary file beside it, flushed and renamed over
// it, so a reader or a crash finds the old content or the new, never a part. Missing parent
// folders are made 0700.
Result<void> replace_private_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace base
