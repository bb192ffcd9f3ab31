#include "app/terminal/tty/hook_nonce.h"

#include <array>
#include <string>
#include <string_view>

#include "base/hex.h"
#include "base/random_bytes.h"

namespace vorn::terminal::tty {

std::string generate_hook_nonce() {
  std::array<unsigned char, 16> bytes{};
  base::fill_random_bytes(bytes);
  return base::hex_encode(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

base::Result<HookNonceFile> create_hook_nonce_file(std::string_view nonce) {
  return HookNonceFile::create(base::runtime_or_temporary_directory(), ".vorn-nonce-",
                               std::string(nonce) + "\n");
}

}  // namespace vorn::terminal::tty
