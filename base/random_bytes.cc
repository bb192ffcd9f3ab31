/*
 * Fills buffers from getrandom and shapes sixteen such bytes into a UUID.
 */
#include "base/random_bytes.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include "base/fatal.h"

namespace base {

void fill_random_bytes(std::span<unsigned char> out) {
  std::size_t filled = 0;
  while (filled < out.size()) {
    const ssize_t n = getrandom(out.data() + filled, out.size() - filled, 0);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      fatal(std::string("getrandom failed: ") + std::strerror(errno));
    }
    // A call may return fewer bytes than asked, so the next one continues behind them.
    filled += static_cast<std::size_t>(n);
  }
}

std::array<unsigned char, 16> random_uuid_v4() {
  std::array<unsigned char, 16> bytes{};
  fill_random_bytes(bytes);
  // The high four bits become the version: 0xAB turns into 0x4B.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  // The top two bits become the variant: 0xFF turns into 0xBF.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

}  // namespace base
