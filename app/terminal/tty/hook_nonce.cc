#include "app/terminal/tty/hook_nonce.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "base/hex.h"
#include "base/private_files.h"
#include "base/random_bytes.h"

namespace vorn::terminal::tty {

std::string generate_hook_nonce() {
  std::array<unsigned char, 16> bytes{};
  base::fill_random_bytes(bytes);
  return base::hex_encode(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

base::Result<HookNonceFile> HookNonceFile::create(std::string_view nonce) {
  std::filesystem::path directory;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
    directory = runtime;
  } else {
    std::error_code error;
    directory = std::filesystem::temp_directory_path(error);
    if (error) directory = "/tmp";
  }
  // Its own random name: no other program can guess it, or have made it beforehand.
  std::filesystem::path path = directory / (".vorn-nonce-" + generate_hook_nonce());
  if (auto written = base::replace_private_file(path, std::string(nonce) + "\n"); !written) {
    return tl::unexpected(std::move(written.error()));
  }
  return HookNonceFile(std::move(path));
}

HookNonceFile& HookNonceFile::operator=(HookNonceFile&& other) noexcept {
  if (this != &other) {
    remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

void HookNonceFile::remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  path_.clear();
}

}  // namespace vorn::terminal::tty
