#include "base/loaded_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace base {

Result<void> load_library(const char* soname, std::initializer_list<LibraryFunction> functions) {
  // Every symbol is bound now, so a library missing one of its own dependencies fails here and
  // not in the middle of a call.
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    return make_error(
        fmt::format("cannot load {}: {}", soname, reason != nullptr ? reason : "unknown error"));
  }
  for (const LibraryFunction& function : functions) {
    void* address = dlsym(handle, function.name());
    if (address == nullptr) {
      dlclose(handle);
      return make_error(fmt::format("{} has no function {}", soname, function.name()));
    }
    function.set(address);
  }
  return {};
}

}  // namespace base
