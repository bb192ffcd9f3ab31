// A custom theme file from the user's themes folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/settings/theme/theme_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorn::theme::read_theme_file(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
