// The strict JSON reader that every stored record and hook message goes through.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/strict_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto value =
      base::strict_json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (value) value->kind();
  return 0;
}
