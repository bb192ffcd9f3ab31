#include "ui/platform/linux/window/gl_driver_preload.h"

#include <dlfcn.h>

#include <thread>

#include "base/startup_trace.h"
#include "ui/platform/linux/window/gl_driver_libraries.h"

namespace vuvodo::linux_platform {

void preload_gl_driver() {
  // A library that is missing is left to SDL, which reports it when the window opens.
  std::thread([] {
    for (const char* library : kGlDriverLibraries) dlopen(library, RTLD_NOW | RTLD_NODELETE);
    base::startup_trace::mark("GL driver loaded");
  }).detach();
}

}  // namespace vuvodo::linux_platform
