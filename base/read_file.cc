/*
 * Reads a file in binary chunks into a string and stops with an error once the size limit is
 * passed.
 */
#include "base/read_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace base {

Result<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return make_error(fmt::format("cannot open {}: {}", path.string(), std::strerror(errno)));
  }
  std::string content;
  char buffer[16384];
  // The last, short chunk makes read fail yet leaves gcount above zero: 40000 bytes arrive as
  // 16384, 16384 and 7232.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > max_bytes) {
      return make_error(fmt::format("{} is larger than {} bytes", path.string(), max_bytes));
    }
  }
  if (in.bad()) {
    return make_error(fmt::format("cannot read {}", path.string()));
  }
  return content;
}

}  // namespace base
