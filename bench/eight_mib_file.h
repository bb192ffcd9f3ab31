#pragma once

// The file the `cat` benchmarks print: 8 MiB of random printable lines of 40 to 200 characters.

#include <filesystem>
#include <string>

#include "base/test_temp_dir.h"
#include "bench/terminal_input.h"

namespace bench {

inline constexpr size_t kEightMiB = 8u << 20;

// Writes the file into `dir`; its path.
inline std::filesystem::path write_eight_mib_file(const base::TempDir& dir) {
  std::string lines = dense_ascii_lines(kEightMiB);
  lines.resize(kEightMiB - 2);
  lines += "\r\n";
  return dir.write("eight_mib.txt", lines);
}

}  // namespace bench
