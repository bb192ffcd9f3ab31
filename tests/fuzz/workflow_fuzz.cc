// A workflow file from the user's or a project's workflows folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/settings/workflows/workflow_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorn::workflows::read_workflow_yaml(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
