#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "base/error.h"

namespace base {

// The whole content of a file; a file larger than `max_bytes` is an error.
Result<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace base
