#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace vorn::completer {

enum class EngineFileType { Directory, File };

// One directory entry as completion sees it.
struct EngineDirEntry {
  std::string file_name;
  EngineFileType file_type = EngineFileType::File;

  // The path's last component (U+FFFD for invalid UTF-8; empty when the path ends in no
  // normal component) and whether it is a directory, symbolic links followed.
  static EngineDirEntry from(const std::filesystem::path& path);

  friend bool operator==(const EngineDirEntry&, const EngineDirEntry&) = default;
};

// A JSON list of entries, each {"file_name": …, "file_type": "Directory"|"File"} or
// [name, type]. Strict: both members required, a repeated member is an error.
base::Result<std::vector<EngineDirEntry>> parse_engine_dir_entries(std::string_view json);

}  // namespace vorn::completer
