#pragma once

#include <dlfcn.h>

#include "ui/platform/linux/window/gl_driver_libraries.h"

namespace vuvodo::linux_platform {

// Keeps Mesa's driver loaded after SDL lets go of GL, so that the leak checker can name the
// driver's own leaks and skip them.
inline void keep_gl_driver_loaded() {
  for (const char* library : kGlDriverLibraries) dlopen(library, RTLD_NOW | RTLD_NODELETE);
}

}  // namespace vuvodo::linux_platform
