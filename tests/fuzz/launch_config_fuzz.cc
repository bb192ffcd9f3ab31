// A launch configuration file from the user's launch configurations folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/settings/launch_config/launch_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorn::launch_config::read_launch_config(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
